'use strict';
// The web build played as a phone would: Debian's chromium, headless, with software WebGL2
// and touch, driven through puppeteer-core. The page is served by web/serve.py on the
// loopback address and every other request is refused. The game's progress is read from
// the page's console (the lines the program prints). Run by `make web-test`.
//
// The figures (download size, time to the main scene, frame times) go to
// BUILD/web-figures.txt and the screenshots to BUILD/screenshots/.

const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const os = require('node:os');
const zlib = require('node:zlib');

const build = path.resolve(process.env.WEB_BUILD || 'build-web');
const puppeteer = require(path.join(build, 'deps', 'node_modules', 'puppeteer-core'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const pageFiles = ['index.html', 'index.js', 'index.wasm', 'index.data'];
// What installs the page on a phone and keeps it for offline play.
const appFiles = ['sw.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
                  'icon-maskable-512.png'];
// A phone in portrait.
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// The portrait shapes the game fills (width over height); a view outside them shows the game
// centred at the nearest of them.
const narrowestAspect = 9 / 21;
const widestAspect = 3 / 4;
const secondsToMain = 60;

// Where the shipped customer overlay's take-order button sits: its centre in the middle of
// the game's picture, 230 units of the user interface above its bottom edge; the interface
// is 1080 units wide whatever the shape.
const takeOrderButton = { x: 0.5, unitsAboveBottom: 230, unitsWide: 1080 };
// The map of days, which the game opens on, has its button for the day reached 100 units above
// the bottom edge.
const playDayButton = { x: 0.5, unitsAboveBottom: 100, unitsWide: 1080 };

let server;
let origin;
let browser;
const figures = [];

// serve.py on `folder`, on any free port unless given one.
function startServer(folder = build, port = 0) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(__dirname, 'serve.py'), folder], {
      env: { ...process.env, WEB_ADDRESS: '127.0.0.1', WEB_PORT: String(port) },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:\d+)\//.exec(text);
      if (found) resolve({ child, origin: found[1] });
    });
    child.on('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
  });
}

function stopServer(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) resolve();
    child.removeAllListeners('exit');
    child.on('exit', resolve);
    child.kill();
  });
}

// A page in the phone's shape that may reach only our server, with its console lines kept.
// `madeUp` answers some addresses of the origin with pages of the test's own. Requests the
// test sees go past the page's service worker: a page `kept` by its worker (in a browser
// context of the test's own) is not watched, and asks for nothing but the page's files.
async function openPhonePage(madeUp = {}, { context = browser, kept = false } = {}) {
  const page = await context.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/120.0 Mobile Safari/537.36',
  });
  if (!kept) {
    // Every request reaches the network, where the test sees it.
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (madeUp[request.url()]) request.respond({ contentType: 'text/html', body: madeUp[request.url()] });
      else if (request.url().startsWith(origin + '/')) request.continue();
      else request.abort('accessdenied');
    });
  }
  const lines = [];
  // What went wrong: the program's errors (its information lines share the error stream),
  // the browser's, and exceptions in the page.
  const problems = [];
  const waiters = [];
  page.on('console', (message) => {
    const line = message.text();
    lines.push(line);
    if (message.type() === 'error' && !line.startsWith('[info] ')) problems.push(line);
    for (const waiter of waiters.slice()) {
      if (waiter.pattern.test(line)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        clearTimeout(waiter.timer);
        waiter.resolve(line);
      }
    }
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  // Resolves with the first console line from now on (or already there, when `earlier`)
  // that matches.
  page.waitForLine = (pattern, seconds, earlier = true) => {
    const known = earlier && lines.find((line) => pattern.test(line));
    if (known) return Promise.resolve(known);
    return new Promise((resolve, reject) => {
      const waiter = { pattern, resolve };
      waiters.push(waiter);
      waiter.timer = setTimeout(() => {
        waiters.splice(waiters.indexOf(waiter), 1);
        reject(new Error(`no console line ${pattern} within ${seconds} s; the console said:\n` +
                         lines.slice(-30).join('\n')));
      }, seconds * 1000);
    });
  };
  page.lines = lines;
  page.problems = problems;
  return page;
}

// A phone page of the origin with the game's own script loaded but the game not started:
// its runtime (file system, exported functions) is up. `setUp` runs in it before any script.
async function openIdlePage(setUp = () => {}, argument = null) {
  const idlePage = origin + '/idle';
  const page = await openPhonePage({ [idlePage]: '<link rel="icon" href="data:,">' +
    '<canvas id="canvas"></canvas><script>' +
    'var Module = { noInitialRun: true, onRuntimeInitialized: () => { window.ready = true; } };' +
    '</script><script src="/index.js"></script>' });
  await page.evaluateOnNewDocument(setUp, argument);
  await page.goto(idlePage);
  await page.waitForFunction(() => window.ready === true, { timeout: secondsToMain * 1000 });
  return page;
}

// The number of pixels of each colour in a PNG, counted by the browser's own decoder.
async function colourCounts(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = {};
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts[key] = (counts[key] || 0) + 1;
    }
    return counts;
  }, Buffer.from(png).toString('base64'));
}

async function screenshot(page, name) {
  const file = path.join(build, 'screenshots', name + '.png');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const png = await page.screenshot({ path: file });
  return png;
}

function figure(line) {
  figures.push(line);
  console.log('# ' + line);
}

// A button's place on the page: the game fills a portrait view, and sits centred in one wider
// or narrower than the shapes it fills.
function buttonPoint(button, view = phone) {
  const aspect = Math.min(Math.max(view.width / view.height, narrowestAspect), widestAspect);
  const width = Math.min(view.width, view.height * aspect);
  const height = width / aspect;
  const left = (view.width - width) / 2;
  const top = (view.height - height) / 2;
  return { x: left + button.x * width,
           y: top + height - button.unitsAboveBottom * width / button.unitsWide };
}

// Once the map of days shows (at the first phase Start among the console's lines from `from`
// on), taps the day reached; its card gives way to the first customer by itself.
async function openTheDay(page, from = 0) {
  const shown = () => page.lines.slice(from).some((line) => /phase Start/.test(line));
  if (!shown()) await page.waitForLine(/phase Start/, secondsToMain, false);
  const { x, y } = buttonPoint(playDayButton);
  await page.touchscreen.tap(x, y);
}

// From the page's next start, the loading bar's widths go to window.barWidths.
function watchLoadingBar(page) {
  return page.evaluateOnNewDocument(() => {
    window.barWidths = [];
    document.addEventListener('DOMContentLoaded', () => {
      const fill = document.getElementById('fill');
      new MutationObserver(() => window.barWidths.push(parseFloat(fill.style.width)))
        .observe(fill, { attributes: true });
    });
  });
}

// Waits for the customer's order, taps its button and waits for the level to move on.
async function takeOrder(page) {
  await page.waitForLine(/phase TakeOrder/, secondsToMain);
  const next = page.waitForLine(/phase PickFlask/, 10, false);
  const { x, y } = buttonPoint(takeOrderButton);
  await page.touchscreen.tap(x, y);
  await next;
}

test.before(async () => {
  for (const name of pageFiles.concat(appFiles)) {
    assert.ok(fs.existsSync(path.join(build, name)), `${build}/${name}: run \`make web\` first`);
  }
  ({ child: server, origin } = await startServer());
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [
      // Software WebGL2: these machines have no GPU.
      '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // The test runs as root in a container.
      '--no-sandbox',
      // As on a phone: sound starts only in answer to the player's gesture.
      '--autoplay-policy=document-user-activation-required',
      '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-default-apps',
    ],
  });
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (figures.length) fs.writeFileSync(path.join(build, 'web-figures.txt'), figures.join('\n') + '\n');
});

test('the download: wasm, js and data', () => {
  let raw = 0;
  let packed = 0;
  for (const name of pageFiles) {
    const bytes = fs.readFileSync(path.join(build, name));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  figure(`download: ${(packed / 1e6).toFixed(2)} MB gzip (${(raw / 1e6).toFixed(2)} MB raw)`);
});

test('a phone opens the page: the loading scene hands over to the main scene, which draws', async () => {
  const page = await openPhonePage();
  const started = Date.now();
  await page.goto(origin + '/');
  const loading = await page.waitForLine(/scene "Loading" started/, secondsToMain);
  const loadingAt = Date.now();
  await page.waitForLine(/scene "Main" started/, secondsToMain);
  const mainAt = Date.now();
  figure(`page load to the loading scene: ${loadingAt - started} ms; to the main scene's first ` +
         `frame: ${mainAt - started} ms`);
  assert.ok(page.lines.indexOf(loading) <
            page.lines.findIndex((line) => /scene "Main" started/.test(line)));

  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const root = document.scrollingElement;
    return {
      css: [box.width, box.height], pixels: [canvas.width, canvas.height],
      scroll: [root.scrollWidth, root.scrollHeight], view: [innerWidth, innerHeight],
      loadingShown: getComputedStyle(document.getElementById('loading')).display !== 'none',
      viewport: document.querySelector('meta[name=viewport]').content,
    };
  });
  // The canvas fills the screen, drawn at the device's own pixels.
  assert.deepEqual(layout.css, [phone.width, phone.height]);
  assert.deepEqual(layout.pixels, [phone.width * phone.deviceScaleFactor,
                                   phone.height * phone.deviceScaleFactor]);
  // Nothing scrolls or zooms, and the loading bar has gone.
  assert.ok(layout.scroll[0] <= layout.view[0] && layout.scroll[1] <= layout.view[1],
            JSON.stringify(layout));
  assert.match(layout.viewport, /user-scalable=no/);
  assert.equal(layout.loadingShown, false);

  // Frames keep coming (software WebGL on a small machine draws the shop at a few frames a
  // second, so this waits for them rather than asking for a rate); their times are the
  // game's work per animation frame.
  const waitedFrom = Date.now();
  let times = [];
  while (times.length < 30 && Date.now() - waitedFrom < 30000) {
    await new Promise((resolve) => setTimeout(resolve, 250));
    times = await page.evaluate(() => Module.frameTimes());
  }
  assert.ok(times.length >= 30, `only ${times.length} frames in 30 s`);
  figure(`frames: ${times.length} in ${Date.now() - waitedFrom} ms of the page's time`);
  const sorted = times.slice().sort((a, b) => a - b);
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  figure(`frame time (game work per frame, ${times.length} frames): mean ` +
         `${mean.toFixed(2)} ms, 95th percentile ${sorted[Math.floor(sorted.length * 0.95)].toFixed(2)} ms, ` +
         `max ${sorted[sorted.length - 1].toFixed(2)} ms`);

  const counts = await colourCounts(page, await screenshot(page, 'main'));
  const total = Object.values(counts).reduce((a, b) => a + b, 0);
  const most = Math.max(...Object.values(counts));
  // Not one flat colour: the game's picture and the bars beside it at the least.
  assert.ok(Object.keys(counts).length > 1 && most < total, 'the screenshot is one colour');

  // The notch and the home bar, as the page's style reads them for the game.
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
  const insets = await page.evaluate(() => {
    const style = getComputedStyle(document.getElementById('safe-area'));
    return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
  });
  assert.deepEqual(insets, ['47px', '0px', '34px', '0px']);

  // Turned to landscape, the canvas still covers the screen at the device's pixels.
  const turned = { ...phone, width: phone.height, height: phone.width };
  await page.setViewport(turned);
  await page.waitForFunction((w) => document.getElementById('canvas').width === w,
                             { timeout: 5000 }, turned.width * turned.deviceScaleFactor);
  const landscape = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { css: [box.left, box.top, box.width, box.height], pixels: [canvas.width, canvas.height] };
  });
  assert.deepEqual(landscape, { css: [0, 0, turned.width, turned.height],
                                pixels: [turned.width * 2, turned.height * 2] });
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the loading bar fills while the game downloads', async () => {
  const page = await openPhonePage();
  await watchLoadingBar(page);
  // About a phone's mobile network: the download takes a few seconds.
  await page.emulateNetworkConditions({ download: 500e3, upload: 100e3, latency: 40 });
  await page.goto(origin + '/');
  await page.waitForLine(/scene "Main" started/, secondsToMain);
  const widths = await page.evaluate(() => window.barWidths);
  assert.ok(widths.some((width) => width > 0 && width < 100), JSON.stringify(widths));
  assert.equal(widths[widths.length - 1], 100);
  await page.close();
});

test('hiding the page pauses the game and showing it again resumes it', async () => {
  const page = await openPhonePage();
  await page.goto(origin + '/');
  await page.waitForLine(/scene "Main" started/, secondsToMain);
  const paused = page.waitForLine(/window: paused/, 10, false);
  const other = await browser.newPage();
  await other.bringToFront();
  await paused;
  const resumed = page.waitForLine(/window: resumed/, 10, false);
  await page.bringToFront();
  await resumed;
  await other.close();
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the first tap, on the map of days, starts the sound; take-order moves the level on', async () => {
  const page = await openPhonePage();
  await page.goto(origin + '/');
  await page.waitForLine(/phase Start/, secondsToMain);
  const soundState = () => page.evaluate(() => Module.SDL2.audioContext.state);
  // No gesture yet: the browser holds the sound back.
  assert.equal(await soundState(), 'suspended');
  const tappedAt = page.lines.length;
  await openTheDay(page);
  await takeOrder(page);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
  const refused = page.lines.slice(tappedAt).filter((line) => /AudioContext was not allowed/.test(line));
  assert.deepEqual(refused, []);
  // The phone stops the sound (a call, an alarm): the next tap brings it back.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await soundState(), 'suspended');
  await page.touchscreen.tap(phone.width / 2, phone.height / 2);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });
  await screenshot(page, 'after-take-order');
  await page.close();
});

test('the saved level survives reloads', async () => {
  // Seeded before the game's first start, writing through its file system into IndexedDB.
  const page = await openIdlePage();
  await page.evaluate(() => new Promise((resolve, reject) => {
    Module.FS.writeFile('/saves/savegame.json', JSON.stringify({ SaveData100: { level: 5 } }));
    Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }));

  const readSave = () => page.evaluate(() =>
    JSON.parse(Module.FS.readFile('/saves/savegame.json', { encoding: 'utf8' })).SaveData100.level);
  for (const open of [() => page.goto(origin + '/'), () => page.reload()]) {
    const before = page.lines.length;
    await open();
    await page.waitForLine(/scene "Main" started/, secondsToMain, false);
    assert.equal(await readSave(), 5);
    // Content with a level mode starts level 5, the one the save holds.
    const start = page.lines.slice(before).find((line) => /phase Start/.test(line));
    if (start) assert.match(start, /level 5$/);
  }
  await page.close();
});

test("texts collate as the page's Intl does in the language of navigator.languages", async () => {
  const pairs = [['\u00e9', 'z'], ['a', 'B'], ['apple', 'APPLE'], ['\u00f6', 'z'], ['', 'a'],
                 ['same', 'same']];
  const umlautAfterZ = {};
  for (const languages of [['en-US'], ['sv-SE', 'en']]) {
    const page = await openIdlePage((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
    const orders = await page.evaluate((list) => {
      const intl = new Intl.Collator(navigator.languages);
      return list.map(([a, b]) => ({
        pair: a + ' ' + b,
        game: Math.sign(Module.ccall('potion_culture_compare_texts', 'number', ['string', 'string'],
                                     [a, b])),
        intl: Math.sign(intl.compare(a, b)),
      }));
    }, pairs);
    for (const order of orders) assert.equal(order.game, order.intl, `${languages}: ${order.pair}`);
    umlautAfterZ[languages[0]] = orders[3].game > 0;
    assert.deepEqual(page.problems, []);
    await page.close();
  }
  assert.deepEqual(umlautAfterZ, { 'en-US': false, 'sv-SE': true });
});

// The build folder's page and app files copied into a folder of its own, with another stamp
// in the page and the worker: a new build as the browser sees one.
function copyAsNewBuild(stamp, newStamp) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'potion-build-'));
  for (const name of pageFiles.concat(appFiles)) {
    const from = path.join(build, name);
    const to = path.join(folder, name);
    if (name === 'index.html' || name === 'sw.js') {
      const text = fs.readFileSync(from, 'utf8');
      assert.ok(text.includes(stamp), `${name} has no stamp ${stamp}`);
      fs.writeFileSync(to, text.split(stamp).join(newStamp));
    } else {
      fs.copyFileSync(from, to);
    }
  }
  return folder;
}

test('the page installs, plays with the network gone, and takes a new build on the next visit',
     async () => {
  // A server and a browser context of the test's own: a worker stays with its origin.
  let { child: app, origin: appOrigin } = await startServer();
  const context = await browser.createBrowserContext();
  const folders = [];
  try {
    const page = await openPhonePage({}, { context, kept: true });
    await page.goto(appOrigin + '/');
    await page.waitForLine(/scene "Main" started/, secondsToMain);
    const stampOf = () => page.evaluate(() =>
      document.querySelector('meta[name=potion-build]').content);
    const stamp = await stampOf();
    assert.match(stamp, /^[0-9a-f]{16}$/);

    // The manifest a phone installs the page from, and its icons.
    const manifest = await page.evaluate(async () => {
      const answer = await fetch(document.querySelector('link[rel=manifest]').href);
      const icons = [];
      const body = await answer.json();
      for (const icon of body.icons) {
        const image = new Image();
        image.src = icon.src;
        await image.decode();
        icons.push({ ...icon, drawn: `${image.naturalWidth}x${image.naturalHeight}` });
      }
      return { type: answer.headers.get('Content-Type'), body, icons };
    });
    assert.equal(manifest.type, 'application/manifest+json');
    assert.deepEqual([manifest.body.name, manifest.body.display, manifest.body.orientation],
                     ['Potion Shop', 'standalone', 'portrait']);
    assert.match(manifest.body.theme_color, /^#[0-9a-f]{6}$/);
    for (const icon of manifest.icons) assert.equal(icon.drawn, icon.sizes, icon.src);
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(),
                     ['192x192', '512x512', '512x512']);
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));

    // Kept, then played with the server gone.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await stopServer(app);
    const offlineFrom = page.lines.length;
    await watchLoadingBar(page);
    await page.reload();
    await page.waitForLine(/scene "Main" started/, secondsToMain, false);
    assert.equal(await stampOf(), stamp);
    // The kept content's length is its own: the bar counts to its end, not past it.
    const widths = await page.evaluate(() => window.barWidths);
    assert.equal(Math.max(...widths), 100, JSON.stringify(widths));
    await openTheDay(page, offlineFrom);
    await takeOrder(page);
    assert.ok(page.lines.slice(offlineFrom).some((line) => /phase PickFlask/.test(line)));

    // A new build on the same address: the next visit starts the kept one, whose worker
    // finds the new one, keeps it, and the page reloads into it.
    const newStamp = stamp.split('').reverse().join('');
    folders.push(copyAsNewBuild(stamp, newStamp));
    ({ child: app } = await startServer(folders[0], new URL(appOrigin).port));
    await page.goto(appOrigin + '/');
    const waitedFrom = Date.now();
    let seen = stamp;
    while (seen !== newStamp && Date.now() - waitedFrom < secondsToMain * 1000) {
      await new Promise((resolve) => setTimeout(resolve, 250));
      seen = await stampOf().catch(() => seen);  // between two pages
    }
    assert.equal(seen, newStamp);
    await page.waitForFunction(async (expected) =>
      JSON.stringify(await caches.keys()) === JSON.stringify([expected]),
    { timeout: 10000 }, 'potion-shop-' + newStamp);
    // The new build runs: its frames come.
    await page.waitForFunction(() => Module.frameTimes().length >= 5, { timeout: secondsToMain * 1000 });
    assert.deepEqual(page.problems, []);
    await page.close();
  } finally {
    await stopServer(app);
    await context.close();
    for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
  }
});
