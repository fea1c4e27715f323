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
const zlib = require('node:zlib');

const build = path.resolve(process.env.WEB_BUILD || 'build-web');
const puppeteer = require(path.join(build, 'deps', 'node_modules', 'puppeteer-core'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const pageFiles = ['index.html', 'index.js', 'index.wasm', 'index.data'];
// A phone in portrait.
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const gameAspect = 9 / 16;
const secondsToMain = 60;

// Where the shipped customer overlay's take-order button sits: its centre as a fraction of
// the portrait game's picture (x from the left, y from the top): 230 of the canvas's 1920
// units above the bottom edge.
const takeOrderButton = { x: 0.5, y: 1 - 230 / 1920 };

let server;
let origin;
let browser;
const figures = [];

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(__dirname, 'serve.py'), build], {
      env: { ...process.env, WEB_ADDRESS: '127.0.0.1', WEB_PORT: '0' },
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

// A page in the phone's shape that may reach only our server, with its console lines kept.
// `madeUp` answers some addresses of the origin with pages of the test's own.
async function openPhonePage(madeUp = {}) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/120.0 Mobile Safari/537.36',
  });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (madeUp[request.url()]) request.respond({ contentType: 'text/html', body: madeUp[request.url()] });
    else if (request.url().startsWith(origin + '/')) request.continue();
    else request.abort('accessdenied');
  });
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

test.before(async () => {
  for (const name of pageFiles) {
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
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the loading bar fills while the game downloads', async () => {
  const page = await openPhonePage();
  await page.evaluateOnNewDocument(() => {
    window.barWidths = [];
    document.addEventListener('DOMContentLoaded', () => {
      const fill = document.getElementById('fill');
      new MutationObserver(() => window.barWidths.push(parseFloat(fill.style.width)))
        .observe(fill, { attributes: true });
    });
  });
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

test('a tap on the take-order button moves the level on', async () => {
  const page = await openPhonePage();
  await page.goto(origin + '/');
  await page.waitForLine(/phase TakeOrder/, secondsToMain);
  // The portrait picture is centred in the canvas with bars on the other sides.
  const width = Math.min(phone.width, phone.height * gameAspect);
  const height = width / gameAspect;
  const x = (phone.width - width) / 2 + takeOrderButton.x * width;
  const y = (phone.height - height) / 2 + takeOrderButton.y * height;
  const next = page.waitForLine(/phase PickFlask/, 10, false);
  await page.touchscreen.tap(x, y);
  await next;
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
