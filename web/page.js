// The page of the web edition: draws the program's 80x25 grid, hands it the keys typed into
// the keyboard field, and when a run ends shows its report, the download of OUT and the
// plot of the surface table. Each run is a fresh instance of the program.
"use strict";

(() => {
  const ROWS = 25;
  const COLUMNS = 80;
  // Key kinds as the program numbers them (terminal/browser_page_web.cpp).
  const KEY = { TEXT: 0, ERASE: 1, ENTER: 2, INTERRUPT: 3, END: 4 };
  const DATA_FILES = ["BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"];
  const SVG = "http://www.w3.org/2000/svg";

  const $ = (id) => document.getElementById(id);
  const screen = $("screen");
  const keyboard = $("keyboard");
  const notice = $("notice");
  const ending = $("ending");
  const transcript = $("transcript");
  const runState = $("run-state");

  // The data files a teacher loaded, by name; the others stay the built-in ones.
  const loadedFiles = new Map();
  let run = null;
  let runCount = 0;

  // ---- Keys -----------------------------------------------------------------------------

  // The keys of one run, waiting for the program to take them.
  class KeyQueue {
    constructor() {
      this.keys = [];
      this.waiter = null;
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
      if (this.keys.length) return Promise.resolve(this.take());
      return new Promise((resolve) => (this.waiter = resolve));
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

  function typed(key) {
    if (run && !run.replay && !run.ended) run.keys.push(key);
  }

  function interrupt() {
    if (run && !run.ended) run.keys.push({ kind: KEY.INTERRUPT }, true);
  }

  // Whatever stands in the field is typed text: keys of any layout, pastes, on-screen
  // keyboards. The field is emptied at once, so the grid alone shows the line.
  function takeField() {
    const text = keyboard.value;
    keyboard.value = "";
    if (text) typed({ kind: KEY.TEXT, text });
  }

  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) takeField();
  });
  keyboard.addEventListener("compositionend", takeField);
  keyboard.addEventListener("keydown", (event) => {
    if (event.isComposing) return;
    if (event.ctrlKey && (event.code === "KeyC" || event.key === "c" || event.key === "C")) {
      event.preventDefault();
      interrupt();
    } else if (event.key === "Enter") {
      event.preventDefault();
      takeField();
      typed({ kind: KEY.ENTER });
    } else if (event.key === "Backspace" && keyboard.value === "") {
      event.preventDefault();
      typed({ kind: KEY.ERASE });
    }
  });
  screen.addEventListener("click", () => keyboard.focus());
  $("interrupt").addEventListener("click", () => {
    interrupt();
    keyboard.focus();
  });

  // ---- The grid -------------------------------------------------------------------------

  function colourClasses(code) {
    return `f${code & 15} b${(code >> 4) & 7}`;
  }

  // One span per run of cells in the same colours; the cursor's cell stands alone.
  function drawGrid(text, colours, cursorRow, cursorColumn) {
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
  function fitGrid() {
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
  window.addEventListener("resize", fitGrid);

  // ---- Data files -----------------------------------------------------------------------

  function showDataInUse() {
    const names = DATA_FILES.map((name) =>
      loadedFiles.has(name) ? `${name}: загружен (${loadedFiles.get(name).from})` : `${name}: встроенный`);
    $("data-in-use").textContent = `Справочные файлы следующего расчёта — ${names.join("; ")}.`;
  }

  $("data-files").addEventListener("change", async (event) => {
    const refused = [];
    for (const file of event.target.files) {
      const name = file.name.toUpperCase();
      if (!DATA_FILES.includes(name)) {
        refused.push(file.name);
        continue;
      }
      loadedFiles.set(name, { bytes: new Uint8Array(await file.arrayBuffer()), from: file.name });
    }
    showDataInUse();
    if (refused.length) {
      notice.textContent = `Не справочные файлы программы, не загружены: ${refused.join(", ")}`;
    }
  });

  // ---- Runs -----------------------------------------------------------------------------

  // What the program calls on the page (Module.page).
  function pageFor(current) {
    return {
      show(text, colours, row, column) {
        if (current !== run) return;
        drawGrid(text, colours, row, column);
      },
      nextKey(room) {
        return current.keys.next(room);
      },
      keyWaiting() {
        return current.keys.waiting();
      },
      notice(text) {
        if (current === run) notice.textContent = text;
      },
      transcript(text) {
        if (current !== run) return;
        const block = document.createElement("pre");
        block.className = "transcript-screen";
        block.textContent = text;
        transcript.appendChild(block);
      },
      ending(standardOutput, errorLine) {
        current.standardOutput = standardOutput;
        current.errorLine = errorLine;
      },
      replaying() {
        return current.replay;
      },
      finish(status, folder) {
        current.ended = true;
        let out = new Uint8Array(0);
        try {
          out = current.module.FS.readFile(`${folder}/OUT`);
        } catch (missing) {
          // No report was opened; the page shows an empty one.
        }
        if (current === run) showEnding(current, status, out);
      },
    };
  }

  async function startRun(replayLines = null) {
    if (run) run.ended = true;
    const current = { keys: new KeyQueue(), replay: replayLines !== null, ended: false,
                      number: ++runCount, started: performance.now() };
    run = current;
    ending.replaceChildren();
    notice.textContent = "";
    transcript.replaceChildren();
    transcript.hidden = !current.replay;
    runState.textContent = current.replay ? "Повтор расчёта по файлу ответов…" : "Идёт расчёт";
    keyboard.disabled = current.replay;
    if (current.replay) queueAnswers(current, replayLines);
    const module = await createVarmikon({ page: pageFor(current), noInitialRun: true,
                                          print: () => {}, printErr: () => {} });
    current.module = module;
    if (current !== run) return;
    for (const [name, file] of loadedFiles) module.FS.writeFile(`/varmikon/${name}`, file.bytes);
    if (!current.replay) keyboard.focus();
    module.callMain([]);
  }

  // The answers of a replay, each line one answer ended by Enter; then the end of input.
  // Each answer waits a moment, so that the screens are seen as they go.
  function queueAnswers(current, lines) {
    const keys = current.keys;
    const plain = keys.next.bind(keys);
    for (const line of lines) {
      if (line) keys.keys.push({ kind: KEY.TEXT, text: line });
      keys.keys.push({ kind: KEY.ENTER });
    }
    keys.keys.push({ kind: KEY.END });
    keys.next = (room) => {
      const key = plain(room);
      return key.then((value) =>
        value.kind === KEY.ENTER ? new Promise((resolve) => setTimeout(() => resolve(value), 0)) : value);
    };
  }

  function answerLines(text) {
    const lines = text.replace(/^\uFEFF/, "").split("\n").map((line) => line.replace(/\r$/, ""));
    if (lines.length && lines[lines.length - 1] === "") lines.pop();
    return lines;
  }

  $("answers-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    if (!file) return;
    const text = await file.text();
    event.target.value = "";
    startRun(answerLines(text));
  });
  $("new-run").addEventListener("click", () => startRun());

  // ---- The ending -----------------------------------------------------------------------

  function showEnding(current, status, out) {
    keyboard.disabled = true;
    runState.textContent = `Расчёт окончен, код завершения ${status}`;
    const report = new TextDecoder("ibm866").decode(out).replace(/\r\n/g, "\n");
    const parts = document.createDocumentFragment();

    const statusLine = document.createElement("p");
    statusLine.className = "line no-print";
    statusLine.append("Код завершения: ");
    const statusValue = document.createElement("span");
    statusValue.id = "run-status";
    statusValue.textContent = String(status);
    statusLine.appendChild(statusValue);
    parts.appendChild(statusLine);

    if (current.standardOutput) {
      const output = document.createElement("pre");
      output.id = "run-output";
      output.className = "no-print";
      output.textContent = current.standardOutput;
      parts.appendChild(output);
    }
    if (current.errorLine) {
      const error = document.createElement("p");
      error.id = "error-line";
      error.className = "line no-print";
      error.textContent = current.errorLine;
      parts.appendChild(error);
    }

    const download = document.createElement("a");
    download.id = "download-out";
    download.className = "no-print";
    download.download = "OUT";
    download.href = URL.createObjectURL(new Blob([out], { type: "application/octet-stream" }));
    download.textContent = `Скачать отчёт OUT (${out.length} байт, CP866)`;
    const downloadLine = document.createElement("p");
    downloadLine.className = "line no-print";
    downloadLine.appendChild(download);
    parts.appendChild(downloadLine);

    const reportBlock = document.createElement("pre");
    reportBlock.id = "report";
    reportBlock.textContent = report;
    parts.appendChild(reportBlock);

    const plot = surfacePlot(report);
    if (plot) parts.appendChild(plot);
    ending.replaceChildren(parts);
  }

  // ---- The plot of the surface table ----------------------------------------------------

  // The report's own figures: the surface rows (AD, tв of the surface), the room air
  // temperature tв and the temperature difference DT.
  function surfaceFigures(report) {
    const lines = report.split("\n");
    const row = /^ {11}│ *(-?\d*\.\d*) *│ *(-?\d+) *│[^│]*│[^│]*│$/;
    const points = [];
    for (const line of lines) {
      const match = row.exec(line);
      if (match) points.push({ ad: parseFloat(match[1]), t: parseInt(match[2], 10) });
    }
    const dt = /DT = *(-?\d*\.\d+)/.exec(report);
    let roomTemperature = null;
    const heading = lines.findIndex((line) => line.includes("НАИМЕНОВАНИЕ ПОМЕЩЕНИЯ"));
    if (heading >= 0) {
      const rule = lines.findIndex((line, at) => at > heading && /^ *├/.test(line));
      const cells = rule >= 0 && lines[rule + 1] ? lines[rule + 1].split("│") : [];
      if (cells.length > 2) roomTemperature = parseFloat(cells[2]);
    }
    return { points, dt: dt ? parseFloat(dt[1]) : null, roomTemperature };
  }

  function svg(name, attributes, text) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function surfacePlot(report) {
    const { points, dt, roomTemperature } = surfaceFigures(report);
    if (!points.length) return null;
    const limit = roomTemperature !== null && dt !== null && !isNaN(roomTemperature)
      ? roomTemperature - dt : null;
    const chosen = points[points.length - 1].ad;

    const width = 640, height = 360, left = 70, right = 20, top = 20, bottom = 55;
    // The search steps AD by 0.02 m: the axis ends a step past the last row.
    const adStep = 0.02;
    const adSteps = Math.ceil(Math.max(...points.map((p) => p.ad)) / adStep - 1e-6) + 1;
    const adMax = adSteps * adStep;
    const temperatures = points.map((p) => p.t).concat([0], limit !== null ? [limit] : []);
    const tMin = Math.floor(Math.min(...temperatures));
    const tMax = Math.ceil(Math.max(...temperatures)) + 1;
    const x = (ad) => left + (ad / adMax) * (width - left - right);
    const y = (t) => top + ((tMax - t) / (tMax - tMin)) * (height - top - bottom);

    const figure = document.createElement("figure");
    figure.id = "plot";
    const picture = svg("svg", { id: "surface-plot", viewBox: `0 0 ${width} ${height}`,
                                 width: String(width), height: String(height), role: "img",
                                 "aria-label": "Температура внутренней поверхности tв в зависимости от толщины утеплителя AD" });
    picture.appendChild(svg("line", { class: "axis", x1: left, y1: top, x2: left, y2: height - bottom }));
    picture.appendChild(svg("line", { class: "axis", x1: left, y1: height - bottom, x2: width - right, y2: height - bottom }));
    const adEvery = Math.ceil(adSteps / 10);
    for (let step = 0; step <= adSteps; step += adEvery) {
      const ad = step * adStep;
      picture.appendChild(svg("text", { class: "tick", x: x(ad), y: height - bottom + 16, "text-anchor": "middle" }, ad.toFixed(2)));
    }
    const tEvery = Math.max(1, Math.ceil((tMax - tMin) / 8));
    for (let t = tMin; t <= tMax; t += tEvery) {
      picture.appendChild(svg("text", { class: "tick", x: left - 6, y: y(t) + 4, "text-anchor": "end" }, String(t)));
    }
    picture.appendChild(svg("text", { class: "label", x: (left + width - right) / 2, y: height - 12, "text-anchor": "middle" }, "AD, [м]"));
    const middle = (top + height - bottom) / 2;
    picture.appendChild(svg("text", { class: "label", x: 18, y: middle, "text-anchor": "middle",
                                      transform: `rotate(-90 18 ${middle})` }, "tв, гр.С"));

    const zero = svg("line", { id: "zero-line", class: "zero", x1: left, x2: width - right, y1: y(0), y2: y(0), "data-t": "0" });
    picture.appendChild(zero);
    if (limit !== null) {
      picture.appendChild(svg("line", { id: "limit-line", class: "limit", x1: left, x2: width - right, y1: y(limit), y2: y(limit), "data-t": String(limit) }));
      picture.appendChild(svg("text", { class: "tick", x: left + 6, y: y(limit) - 5 }, `tв − DT = ${limit.toFixed(1)}`));
    }
    picture.appendChild(svg("line", { id: "chosen-ad", class: "chosen", x1: x(chosen), x2: x(chosen), y1: top, y2: height - bottom, "data-ad": String(chosen) }));
    picture.appendChild(svg("text", { class: "tick", x: x(chosen) + 4, y: height - bottom - 6 }, `AD = ${chosen.toFixed(2)}`));
    picture.appendChild(svg("polyline", { class: "curve", points: points.map((p) => `${x(p.ad)},${y(p.t)}`).join(" ") }));
    for (const point of points) {
      picture.appendChild(svg("circle", { class: "point", cx: x(point.ad), cy: y(point.t), r: 3,
                                          "data-ad": String(point.ad), "data-t": String(point.t) }));
    }
    figure.appendChild(picture);
    const caption = document.createElement("figcaption");
    caption.textContent = "Температура на внутренней поверхности конструкции в зависимости от толщины утеплителя (по строкам таблицы отчёта)";
    figure.appendChild(caption);
    return figure;
  }

  // ---- Start ----------------------------------------------------------------------------

  showDataInUse();
  fitGrid();
  startRun();
})();
