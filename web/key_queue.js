// The keys typed on the page, queued until the program asks for the next one.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});

  // Key kinds as the program numbers them (terminal/browser_page_web.cpp).
  Varmikon.KEY = { TEXT: 0, ERASE: 1, ENTER: 2, INTERRUPT: 3, END: 4 };
  const KEY = Varmikon.KEY;

  // The keys of one run, waiting for the program to take them. A replay's queue lets the
  // page draw after each Enter, so that its screens are seen as they go.
  class KeyQueue {
    constructor({ drawAfterEnter = false } = {}) {
      this.keys = [];
      this.waiter = null;
      this.drawAfterEnter = drawAfterEnter;
    }
    push(key, first = false) {
      if (first) this.keys.unshift(key);
      else this.keys.push(key);
      if (this.waiter) {
        const wake = this.waiter;
        this.waiter = null;
        wake(this.take());
      }
    }
    waiting() {
      return this.keys.length > 0;
    }
    // The next key; text longer than the program's room goes over in pieces.
    next(room) {
      this.room = room;
      const key = this.keys.length ? Promise.resolve(this.take())
                                   : new Promise((resolve) => (this.waiter = resolve));
      if (!this.drawAfterEnter) return key;
      return key.then((taken) => (taken.kind !== KEY.ENTER ? taken
        : new Promise((resolve) => setTimeout(() => resolve(taken), 0))));
    }
    take() {
      const key = this.keys.shift();
      const most = Math.floor((this.room || 4096) / 4) - 1;
      if (key.kind === KEY.TEXT && key.text.length > most) {
        const characters = Array.from(key.text);
        if (characters.length > most) {
          this.keys.unshift({ kind: KEY.TEXT, text: characters.slice(most).join("") });
          return { kind: KEY.TEXT, text: characters.slice(0, most).join("") };
        }
      }
      return key;
    }
  }

  Varmikon.KeyQueue = KeyQueue;
})();
