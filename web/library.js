// fsync in the browser. The page's files live in memory; the saves folder is an IndexedDB
// mount, and memory reaches IndexedDB only when the page stores it. A program that flushes a
// file there (the save file flushes after every write) gets it stored, so the save survives
// a reload. One store runs at a time; a flush during one is covered by another right after.
// A flush is stored once the program's call has returned (a microtask, so before the page
// can go away): the save file flushes its temporary copy before renaming it over the save,
// and a store begun in between would look for a file that is gone.
//
// Sound: a browser lets a page's audio start only in answer to a gesture, and not every
// input event is one (a touch's start is not; its end is). SDL hands its audio context here
// once it has made it, in place of emscripten's helper, which tries once at a touch's start
// and is refused; here the context is resumed at the first gesture, and again at a gesture
// after the browser suspended it (a phone's call, a page sent to the background).
//
// Vibration and the safe area: the page's navigator.vibrate, and the insets of its notch and
// home bar from the style of its #safe-area element, for the window (engine/platform).
//
// The culture: the page's collator and plural rules for the language in use, made when it is
// chosen. The user's language is the first of navigator.languages that Intl has rules for.
// Intl has no root order: English's stands for it (it is the root order unchanged), and the
// root's plural rules make every number "other".
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function(context) {
    function resume() {
      if (context.state === 'running' || context.state === 'closed') return;
      if (navigator.userActivation && !navigator.userActivation.isActive) return;
      context.resume();
    }
    ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function(name) {
      window.addEventListener(name, resume, true);
    });
  },
  potion_page_can_vibrate: function() {
    return typeof navigator.vibrate === 'function';
  },
  // Before the player's first touch the browser would refuse it, with a warning.
  potion_page_vibrate: function(milliseconds) {
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    navigator.vibrate(milliseconds);
  },
  potion_page_safe_insets: function(insets) {
    var probe = document.getElementById('safe-area');
    var style = probe ? getComputedStyle(probe) : null;
    ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].forEach(function(side, i) {
      HEAPF32[(insets >> 2) + i] = style ? parseFloat(style[side]) || 0 : 0;
    });
  },
  $PotionCulture: {
    categories: ['zero', 'one', 'two', 'few', 'many', 'other'],
    decoder: null,
    collator: null,
    plurals: null,
    text: function(pointer, length) {
      if (!PotionCulture.decoder) PotionCulture.decoder = new TextDecoder();
      return PotionCulture.decoder.decode(HEAPU8.subarray(pointer, pointer + length));
    },
    // A malformed tag (or list of them) gets the root's rules.
    collatorOf: function(language) {
      try {
        return new Intl.Collator(language || 'en');
      } catch (error) {
        return new Intl.Collator('en');
      }
    },
    pluralsOf: function(language) {
      try {
        return language ? new Intl.PluralRules(language) : null;
      } catch (error) {
        return null;
      }
    },
    categoryOf: function(plurals, n) {
      return PotionCulture.categories.indexOf(plurals ? plurals.select(n) : 'other');
    },
  },
  potion_culture_users_language__deps: ['$PotionCulture'],
  potion_culture_users_language: function(buffer, capacity) {
    var language = PotionCulture.collatorOf(navigator.languages).resolvedOptions().locale;
    if (lengthBytesUTF8(language) >= capacity) return 0;
    return stringToUTF8(language, buffer, capacity);
  },
  potion_culture_use__deps: ['$PotionCulture'],
  potion_culture_use: function(language, length) {
    var tag = PotionCulture.text(language, length);
    PotionCulture.collator = PotionCulture.collatorOf(tag);
    PotionCulture.plurals = PotionCulture.pluralsOf(tag);
  },
  potion_culture_compare__deps: ['$PotionCulture'],
  potion_culture_compare: function(a, aLength, b, bLength) {
    return PotionCulture.collator.compare(PotionCulture.text(a, aLength), PotionCulture.text(b, bLength));
  },
  potion_culture_plural__deps: ['$PotionCulture'],
  potion_culture_plural: function(n) {
    return PotionCulture.categoryOf(PotionCulture.plurals, n);
  },
  potion_culture_plural_in__deps: ['$PotionCulture'],
  potion_culture_plural_in: function(n, language, length) {
    return PotionCulture.categoryOf(PotionCulture.pluralsOf(PotionCulture.text(language, length)), n);
  },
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
