// fsync in the browser. The page's files live in memory; the saves folder is an IndexedDB
// mount, and memory reaches IndexedDB only when the page stores it. A program that flushes a
// file there (the save file flushes after every write) gets it stored, so the save survives
// a reload. One store runs at a time; a flush during one is covered by another right after.
// A flush is stored once the program's call has returned (a microtask, so before the page
// can go away): the save file flushes its temporary copy before renaming it over the save,
// and a store begun in between would look for a file that is gone.
mergeInto(LibraryManager.library, {
  $PotionSaves: {
    storing: false,
    again: false,
    queued: false,
    queue: function() {
      if (PotionSaves.queued) return;
      PotionSaves.queued = true;
      Promise.resolve().then(function() {
        PotionSaves.queued = false;
        PotionSaves.store();
      });
    },
    store: function() {
      if (PotionSaves.storing) {
        PotionSaves.again = true;
        return;
      }
      PotionSaves.storing = true;
      FS.syncfs(false, function(error) {
        PotionSaves.storing = false;
        if (error) err('saves: cannot store them: ' + error);
        if (PotionSaves.again) {
          PotionSaves.again = false;
          PotionSaves.store();
        } else if (Module['onSavesStored']) {
          Module['onSavesStored']();
        }
      });
    },
  },
  fd_sync__deps: ['$PotionSaves', '$FS', '$IDBFS', '$SYSCALLS'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    if (stream.node.mount.type === IDBFS) PotionSaves.queue();
    return 0;
  },
});
