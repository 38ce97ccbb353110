// The page of the web edition: draws the program's 80x25 grid, with its text for screen
// readers, hands it the keys typed into the keyboard field, and when a run ends shows its
// report, the download of OUT and the plot of the surface table. Each run is a fresh
// instance of the program.
"use strict";

(() => {
  const { KEY, KeyQueue, drawGrid, gridText, fitGrid, surfacePlot } = window.Varmikon;
  const DATA_FILES = ["BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"];

  const $ = (id) => document.getElementById(id);
  const screen = $("screen");
  const screenText = $("screen-text");
  const keyboard = $("keyboard");
  const notice = $("notice");
  const ending = $("ending");
  const transcript = $("transcript");
  const runState = $("run-state");

  // The data files a teacher loaded, by name; the others stay the built-in ones.
  const loadedFiles = new Map();
  let run = null;

  // ---- Keys -----------------------------------------------------------------------------

  function typed(key) {
    if (run && !run.replay && !run.ended) run.keys.push(key);
  }

  function interrupt() {
    if (run && !run.ended) run.keys.push({ kind: KEY.INTERRUPT }, true);
  }

  // The field keeps one invisible character before the caret, so that Backspace has
  // something to delete even on on-screen keyboards that send no key codes: its deletion is
  // the erase.
  const KEEP = "\u200B";

  function resetField() {
    keyboard.value = KEEP;
    keyboard.setSelectionRange(KEEP.length, KEEP.length);
  }

  // Whatever else stands in the field is typed text: keys of any layout, pastes, on-screen
  // keyboards. The field is reset at once, so the grid alone shows the line.
  function takeField() {
    const value = keyboard.value;
    resetField();
    if (!value.includes(KEEP)) typed({ kind: KEY.ERASE });
    const text = value.split(KEEP).join("");
    if (text) typed({ kind: KEY.TEXT, text });
  }

  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) takeField();
  });
  keyboard.addEventListener("compositionend", takeField);
  // A selection would let typing replace the kept character.
  for (const name of ["focus", "select", "click"]) {
    keyboard.addEventListener(name, () => {
      if (!keyboard.value.includes(KEEP)) resetField();
      keyboard.setSelectionRange(keyboard.value.length, keyboard.value.length);
    });
  }
  keyboard.addEventListener("keydown", (event) => {
    if (event.isComposing) return;
    if (event.ctrlKey && (event.code === "KeyC" || event.key === "c" || event.key === "C")) {
      event.preventDefault();
      interrupt();
    } else if (event.key === "Enter") {
      event.preventDefault();
      takeField();
      typed({ kind: KEY.ENTER });
    }
  });
  screen.addEventListener("click", () => keyboard.focus());
  $("interrupt").addEventListener("click", () => {
    interrupt();
    keyboard.focus();
  });

  window.addEventListener("resize", () => fitGrid(screen));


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

  // What the program last showed and the page has not drawn yet. A replay draws at most
  // once a frame, the last grid and the transcript so far, so that its time grows with the
  // answer file alone; a typed run draws at once.
  function drawLater(current) {
    if (current.frameAsked) return;
    current.frameAsked = true;
    requestAnimationFrame(() => {
      current.frameAsked = false;
      drawNow(current);
    });
  }

  function drawNow(current) {
    if (current !== run) return;
    if (current.transcriptBlocks.hasChildNodes()) transcript.appendChild(current.transcriptBlocks);
    if (current.grid) {
      const { text, colours, row, column } = current.grid;
      current.grid = null;
      drawGrid(screen, text, colours, row, column);
    }
    if (current.screenText !== null) {
      screenText.textContent = current.screenText;
      current.screenText = null;
    }
  }

  // The transcript's screens go in parts of a hundred, each laid out only when scrolled to,
  // so that the page's layout of a long replay's transcript does not grow with every frame.
  const SCREENS_PER_PART = 100;

  function transcriptPart(current) {
    if (!current.part || current.part.childElementCount >= SCREENS_PER_PART) {
      current.part = document.createElement("div");
      current.part.className = "transcript-part";
      current.transcriptBlocks.appendChild(current.part);
    }
    return current.part;
  }

  // What the program calls on the page (Module.page).
  function pageFor(current) {
    return {
      // A new screen, shown as a read begins or at the ending, goes to the screen reader's
      // live region too; the echo of typed keys only to the grid.
      show(text, colours, row, column, newScreen) {
        if (current !== run) return;
        current.grid = { text, colours, row, column };
        if (newScreen) current.screenText = gridText(text);
        if (current.replay) drawLater(current);
        else drawNow(current);
      },
      nextKey(room) {
        return current.keys.next(room);
      },
      keyWaiting() {
        return current.keys.waiting();
      },
      // An empty notice takes the last one away.
      notice(text) {
        if (current === run) notice.textContent = text;
      },
      transcript(text) {
        if (current !== run) return;
        const block = document.createElement("pre");
        block.className = "transcript-screen";
        block.textContent = text;
        transcriptPart(current).appendChild(block);
        drawLater(current);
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
        drawNow(current);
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

  async function startRun(replayLines = null, answersName = "") {
    if (run) run.ended = true;
    const replay = replayLines !== null;
    const current = { keys: new KeyQueue({ drawAfterEnter: replay }), replay, ended: false,
                      grid: null, screenText: null, frameAsked: false, part: null,
                      transcriptBlocks: document.createDocumentFragment() };
    run = current;
    ending.replaceChildren();
    notice.textContent = "";
    screen.classList.remove("ended");
    runState.classList.remove("ended");
    transcript.replaceChildren();
    transcript.hidden = !current.replay;
    const own = [...loadedFiles.keys()];
    current.files = own.length ? ` (загруженные файлы: ${own.join(", ")})` : "";
    runState.textContent =
      (current.replay ? `Повтор расчёта по файлу ответов ${answersName}…` : "Идёт расчёт") +
      current.files;
    keyboard.disabled = current.replay;
    if (current.replay) queueAnswers(current, replayLines);
    let module;
    try {
      module = await createVarmikon({ page: pageFor(current), noInitialRun: true,
                                      print: console.log, printErr: console.warn });
    } catch (failure) {
      runState.textContent = `Программа не запустилась в этом браузере: ${failure}`;
      return;
    }
    current.module = module;
    if (current !== run) return;
    for (const [name, file] of loadedFiles) module.FS.writeFile(`/varmikon/${name}`, file.bytes);
    if (!current.replay) keyboard.focus();
    module.callMain([]);
  }

  // The answers of a replay, each line one answer ended by Enter; then the end of input.
  function queueAnswers(current, lines) {
    for (const line of lines) {
      if (line) current.keys.push({ kind: KEY.TEXT, text: line });
      current.keys.push({ kind: KEY.ENTER });
    }
    current.keys.push({ kind: KEY.END });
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
    startRun(answerLines(text), file.name);
  });
  $("new-run").addEventListener("click", () => startRun());

  // ---- The ending -----------------------------------------------------------------------

  // The grid keeps the last screen, without its cursor, the status beside it.
  function showEnding(current, status, out) {
    keyboard.disabled = true;
    screen.classList.add("ended");
    runState.classList.add("ended");
    runState.textContent = `Расчёт окончен, код завершения ${status}${current.files}`;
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

  // ---- Start ----------------------------------------------------------------------------

  showDataInUse();
  fitGrid(screen);
  startRun();
})();
