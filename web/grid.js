// The program's 80x25 grid drawn on the page: the screen model's cells in their colours, the
// cursor where the program's cursor is, scaled to the window.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});
  const ROWS = 25;
  const COLUMNS = 80;

  function colourClasses(code) {
    return `f${code & 15} b${(code >> 4) & 7}`;
  }

  // One span per run of cells in the same colours; the cursor's cell stands alone.
  function drawGrid(screen, text, colours, cursorRow, cursorColumn) {
    const rows = text.split("\n");
    const lines = document.createDocumentFragment();
    for (let row = 0; row < ROWS; ++row) {
      if (row > 0) lines.appendChild(document.createTextNode("\n"));
      const characters = Array.from(rows[row] || "");
      while (characters.length < COLUMNS) characters.push(" ");
      let start = 0;
      while (start < COLUMNS) {
        const code = colours[row * COLUMNS + start];
        const isCursor = (at) => row + 1 === cursorRow && at + 1 === cursorColumn;
        let end = start + 1;
        if (!isCursor(start)) {
          while (end < COLUMNS && colours[row * COLUMNS + end] === code && !isCursor(end)) ++end;
        }
        const span = document.createElement("span");
        span.className = colourClasses(code) + (isCursor(start) ? " cursor" : "");
        span.textContent = characters.slice(start, end).join("");
        lines.appendChild(span);
        start = end;
      }
    }
    screen.replaceChildren(lines);
  }

  // The grid as large as the window allows, keeping its 80 by 25 shape.
  function fitGrid(screen) {
    const probe = document.createElement("span");
    probe.textContent = "─".repeat(COLUMNS);
    probe.style.cssText = "position:absolute;visibility:hidden;font-size:100px;white-space:pre";
    screen.appendChild(probe);
    const widthPerPixel = probe.getBoundingClientRect().width / 100;
    probe.remove();
    if (!widthPerPixel) return;
    const room = screen.parentElement.clientWidth - 4;
    const height = window.innerHeight * 0.8;
    const size = Math.max(6, Math.min(room / widthPerPixel, height / (ROWS * 1.0)));
    screen.style.fontSize = `${Math.floor(size * 10) / 10}px`;
  }

  Varmikon.drawGrid = drawGrid;
  Varmikon.fitGrid = fitGrid;
})();
