// The keys typed on the page, queued until the program asks for the next one.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});

  // Key kinds as the program numbers them (terminal/browser_page_web.cpp).
  Varmikon.KEY = { TEXT: 0, ERASE: 1, ENTER: 2, INTERRUPT: 3, END: 4 };
  const KEY = Varmikon.KEY;

  // How long a replay runs on before it lets the page draw: about one frame.
  const FRAME_MS = 16;

  // A UTF-16 code unit takes at most three bytes of UTF-8 (a surrogate pair four for two).
  const UTF8_BYTES_PER_UNIT = 3;

  // The keys of one run, waiting for the program to take them. Taking a key, or a piece of a
  // long text, costs the same however many keys wait and however long the text is, so that a
  // replay's time grows with its answer file alone. A replay's queue lets the page draw
  // about once a frame, at an Enter, so that its screens are seen as they go.
  class KeyQueue {
    constructor({ drawAfterEnter = false } = {}) {
      this.keys = [];
      this.head = 0;
      // How far the first key's text has gone over already, in code units.
      this.sent = 0;
      this.waiter = null;
      this.drawAfterEnter = drawAfterEnter;
      this.drawnAt = 0;
    }
    push(key, first = false) {
      if (first) {
        this.splitFirst();
        if (this.head > 0) this.keys[--this.head] = key;
        else this.keys.unshift(key);
      } else {
        this.keys.push(key);
      }
      if (this.waiter) {
        const wake = this.waiter;
        this.waiter = null;
        wake(this.take());
      }
    }
    waiting() {
      return this.head < this.keys.length;
    }
    // The next key; text longer than the program's room (in bytes) goes over in pieces.
    next(room) {
      this.room = room;
      const key = this.waiting() ? Promise.resolve(this.take())
                                 : new Promise((resolve) => (this.waiter = resolve));
      if (!this.drawAfterEnter) return key;
      return key.then((taken) => (taken.kind === KEY.ENTER ? this.drawn(taken) : taken));
    }
    // The key again once the page has drawn, if a frame has passed since it last drew.
    drawn(key) {
      const now = performance.now();
      if (now - this.drawnAt < FRAME_MS) return key;
      return new Promise((resolve) => setTimeout(() => {
        this.drawnAt = performance.now();
        resolve(key);
      }, 0));
    }
    take() {
      const key = this.keys[this.head];
      if (key.kind !== KEY.TEXT) return this.advance(key);
      const most = Math.max(1, Math.floor(((this.room || 4096) - 1) / UTF8_BYTES_PER_UNIT));
      const start = this.sent;
      let end = Math.min(key.text.length, start + most);
      // A surrogate pair stays in one piece.
      if (end < key.text.length && end - start > 1 && isHighSurrogate(key.text.charCodeAt(end - 1))) {
        --end;
      }
      if (start === 0 && end === key.text.length) return this.advance(key);
      const piece = { kind: KEY.TEXT, text: key.text.slice(start, end) };
      this.sent = end;
      if (end === key.text.length) this.advance(key);
      return piece;
    }
    advance(key) {
      this.keys[this.head++] = undefined;
      this.sent = 0;
      // Let go of the keys taken, now and then, so that the array does not grow for ever.
      if (this.head >= 1024 && this.head * 2 >= this.keys.length) {
        this.keys = this.keys.slice(this.head);
        this.head = 0;
      }
      return key;
    }
    // A key pushed first goes before the rest of a text that is part way over.
    splitFirst() {
      if (this.sent === 0 || !this.waiting()) return;
      const key = this.keys[this.head];
      this.keys[this.head] = { kind: KEY.TEXT, text: key.text.slice(this.sent) };
      this.sent = 0;
    }
  }

  function isHighSurrogate(unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
  }

  Varmikon.KeyQueue = KeyQueue;
})();
