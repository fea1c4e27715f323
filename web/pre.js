// The page's side of the game's files and frames, run before the game starts.
//
// Saves: the folder the game is told to keep them in is an IndexedDB mount, read into
// memory before the game starts (library.js stores it again whenever the game flushes a file
// there), so progress survives a reload.
//
// Frames: how long each of the last frames took the game, kept for whoever measures the
// page (Module.frameTimes(): milliseconds, oldest first).
(function () {
  var savesFolder = '/saves';
  Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', savesFolder]);
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(savesFolder);
    FS.mount(IDBFS, {}, savesFolder);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) err('saves: cannot read them: ' + error);
      removeRunDependency('saves');
    });
  });

  var kept = 600;
  var times = new Float64Array(kept);
  var count = 0;
  var started = 0;
  Module['preMainLoop'] = function () { started = performance.now(); };
  Module['postMainLoop'] = function () {
    times[count % kept] = performance.now() - started;
    count += 1;
  };
  Module['frameTimes'] = function () {
    var n = Math.min(count, kept);
    var list = [];
    for (var i = count - n; i < count; ++i) list.push(times[i % kept]);
    return list;
  };
})();
