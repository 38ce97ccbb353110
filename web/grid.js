// The program's 80x25 grid drawn on the page: the screen model's cells in their colours, the
// cursor where the program's cursor is, scaled to the window down to a readable size, below
// which the grid scrolls sideways with the cursor kept in view.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});
  const ROWS = 25;
  const COLUMNS = 80;
  // The smallest font the grid is drawn in, in pixels; a narrower window scrolls the grid.
  const READABLE_SIZE = 12;
  // Columns kept in view beside the cursor when the grid scrolls.
  const CURSOR_MARGIN = 4;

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
    keepCursorInView(screen);
  }

  // The grid's text as a screen reader gets it: each row without its trailing blanks, the
  // blank rows at the bottom left out, as the transcript of a piped run shows a screen.
  function gridText(text) {
    const rows = text.split("\n").map((row) => row.replace(/ +$/, ""));
    while (rows.length && rows[rows.length - 1] === "") rows.pop();
    return rows.join("\n");
  }

  // When the grid is wider than its frame, the frame scrolls to show the cursor's column.
  // Only then is the layout asked for, which a long replay's transcript makes dear.
  function keepCursorInView(screen) {
    if (screen.dataset.scrolls !== "yes") return;
    const frame = screen.parentElement;
    const cursor = screen.querySelector(".cursor");
    if (!cursor) return;
    const cell = cursor.getBoundingClientRect();
    const left = cell.left - frame.getBoundingClientRect().left + frame.scrollLeft;
    const margin = CURSOR_MARGIN * cell.width;
    if (left - margin < frame.scrollLeft) {
      frame.scrollLeft = Math.max(0, left - margin);
    } else if (left + cell.width + margin > frame.scrollLeft + frame.clientWidth) {
      frame.scrollLeft = left + cell.width + margin - frame.clientWidth;
    }
  }

  // The grid as large as the window allows, keeping its 80 by 25 shape, but never smaller
  // than a readable size.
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
    const fitting = Math.min(room / widthPerPixel, height / ROWS);
    const size = Math.max(READABLE_SIZE, fitting);
    screen.style.fontSize = `${Math.floor(size * 10) / 10}px`;
    screen.dataset.scrolls = room / widthPerPixel < READABLE_SIZE ? "yes" : "no";
    keepCursorInView(screen);
  }

  Varmikon.drawGrid = drawGrid;
  Varmikon.gridText = gridText;
  Varmikon.fitGrid = fitGrid;
})();
