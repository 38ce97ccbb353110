// The teachers' page of the web edition: the handed-in reports and answer files are put in
// the memory of varmikon-check compiled for the browser, and the check runs on them with the
// arguments a teacher types natively. Its verdicts' table (the same bytes as the native
// --csv) fills the page's table; the sheet of variants is drawn and printed the same way.
// Nothing is sent anywhere: every file stays in this page's memory.
"use strict";

(() => {
  const { DATA_FILES, handedPath, handedKind, folderOf } = window.Varmikon;

  const $ = (id) => document.getElementById(id);
  const state = $("check-state");
  const errors = $("check-errors");

  // The folders of the check's memory: the handed-in files by their names, the data files
  // of the judging, the tables the check writes and the data files built in.
  const CLASS = "/class";
  const DATA = "/data";
  const TABLES = "/tables";
  const BUILT_IN = "/varmikon";

  const handed = new Map();     // path -> bytes
  const loadedData = new Map(); // NAME -> { bytes, from }
  let variantsTable = null;     // { bytes, from }
  let drawnVariants = null;     // the bytes of the table last drawn on the page
  let check = null;             // the module
  let judgings = 0;

  // ---- The check's module -------------------------------------------------------------

  let printed = [];
  let printedErrors = [];

  // Runs the command with these arguments in the folder; its status and lines.
  function runCheck(args, folder = CLASS) {
    printed = [];
    printedErrors = [];
    check.FS.chdir(folder);
    // Each run's arguments are put on the module's stack; they go with the run.
    const stack = check.stackSave ? check.stackSave() : null;
    let status;
    try {
      status = check.callMain(args);
    } finally {
      if (stack !== null) check.stackRestore(stack);
    }
    return { status, lines: printed, errors: printedErrors };
  }

  function removeTree(path) {
    const { FS } = check;
    if (!FS.analyzePath(path).exists) return;
    const node = FS.lstat(path);
    if (FS.isDir(node.mode)) {
      for (const name of FS.readdir(path)) {
        if (name !== "." && name !== "..") removeTree(`${path}/${name}`);
      }
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  }

  function writeFile(path, bytes) {
    const folder = folderOf(path);
    if (folder) check.FS.mkdirTree(folder);
    check.FS.writeFile(path, bytes);
  }

  function readIfThere(path) {
    return check.FS.analyzePath(path).exists ? check.FS.readFile(path) : null;
  }

  // The memory as the next command finds it: the handed-in files, the data files in use,
  // no table yet.
  function prepareMemory() {
    // A folder that is the working one cannot be removed.
    check.FS.chdir("/");
    for (const folder of [CLASS, DATA, TABLES]) {
      removeTree(folder);
      check.FS.mkdir(folder);
    }
    // A path whose folder is a file handed in too ("group" and "group/a.OUT") cannot stand.
    const unwritten = [];
    for (const [path, bytes] of handed) {
      try {
        writeFile(`${CLASS}/${path}`, bytes);
      } catch (failure) {
        unwritten.push(path);
      }
    }
    for (const name of DATA_FILES) {
      const own = loadedData.get(name);
      writeFile(`${DATA}/${name}`, own ? own.bytes : check.FS.readFile(`${BUILT_IN}/${name}`));
    }
    if (variantsTable) writeFile(`${TABLES}/variants-in.csv`, variantsTable.bytes);
    return unwritten;
  }

  // ---- The table of the CSV -----------------------------------------------------------

  // The rows of a table as RFC 4180 has them (UTF-8, CR LF).
  function csvRows(bytes) {
    const text = new TextDecoder("utf-8").decode(bytes);
    const rows = [];
    let row = [];
    let cell = "";
    let quoted = false;
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (quoted) {
        if (c === '"' && text[i + 1] === '"') {
          cell += '"';
          ++i;
        } else if (c === '"') {
          quoted = false;
        } else {
          cell += c;
        }
      } else if (c === '"') {
        quoted = true;
      } else if (c === ",") {
        row.push(cell);
        cell = "";
      } else if (c === "\r" && text[i + 1] === "\n") {
        row.push(cell);
        rows.push(row);
        row = [];
        cell = "";
        ++i;
      } else {
        cell += c;
      }
    }
    if (cell !== "" || row.length) {
      row.push(cell);
      rows.push(row);
    }
    return rows;
  }

  // The columns the page shows, by their names in the table's header.
  const SHOWN = ["файл", "студент", "вариант", "вердикт", "AD", "RTR", "RK", "GSOT", "Rэк", "ADU"];
  // Shown on a row's click beside the differences.
  const DETAILS = ["задание", "город", "помещение", "элемент", "слои"];

  const NUMBER = /^-?(\d+\.?\d*|\.\d+)$/;

  function compareCells(a, b) {
    if (NUMBER.test(a) && NUMBER.test(b)) return parseFloat(a) - parseFloat(b);
    return a.localeCompare(b, "ru");
  }

  // The verdict's parts, one difference each: "не согласован: A; B" gives its opening and A, B.
  function verdictParts(verdict) {
    return verdict.split("; ").filter((part) => part !== "");
  }

  function link(element, bytes, type = "text/csv") {
    if (element.href) URL.revokeObjectURL(element.href);
    element.href = URL.createObjectURL(new Blob([bytes], { type }));
  }

  // A sortable table of the rows: each column's header a button, each row opening the
  // verdict's every difference below it.
  function fillTable(table, header, rows, shortVerdicts = []) {
    const columns = SHOWN.map((name) => header.indexOf(name)).filter((at) => at >= 0);
    const verdictAt = header.indexOf("вердикт");
    const entries = rows.map((cells, index) => ({ cells, short: shortVerdicts[index] || cells[verdictAt] }));
    let sortedBy = { column: -1, ascending: true };

    const head = document.createElement("tr");
    const buttons = [];
    for (const at of columns) {
      const th = document.createElement("th");
      th.scope = "col";
      th.setAttribute("aria-sort", "none");
      const button = document.createElement("button");
      button.type = "button";
      button.className = "sort";
      button.textContent = header[at];
      button.title = `Упорядочить по столбцу «${header[at]}»`;
      button.addEventListener("click", () => {
        const ascending = sortedBy.column === at ? !sortedBy.ascending : true;
        sortedBy = { column: at, ascending };
        entries.sort((x, y) => (ascending ? 1 : -1) * compareCells(x.cells[at], y.cells[at]));
        for (const other of head.children) other.setAttribute("aria-sort", "none");
        th.setAttribute("aria-sort", ascending ? "ascending" : "descending");
        drawBody();
      });
      th.appendChild(button);
      head.appendChild(th);
      buttons.push(button);
    }
    table.tHead.replaceChildren(head);

    function details(entry) {
      const row = document.createElement("tr");
      row.className = "details";
      const cell = document.createElement("td");
      cell.colSpan = columns.length;
      const list = document.createElement("ul");
      list.className = "differences";
      for (const part of verdictParts(entry.cells[verdictAt])) {
        const item = document.createElement("li");
        item.textContent = part;
        list.appendChild(item);
      }
      cell.appendChild(list);
      const facts = document.createElement("dl");
      for (const name of DETAILS) {
        const at = header.indexOf(name);
        if (at < 0 || entry.cells[at] === "") continue;
        const term = document.createElement("dt");
        term.textContent = name;
        const value = document.createElement("dd");
        value.textContent = entry.cells[at];
        facts.append(term, value);
      }
      cell.appendChild(facts);
      row.appendChild(cell);
      return row;
    }

    function drawBody() {
      const body = document.createDocumentFragment();
      for (const entry of entries) {
        const row = document.createElement("tr");
        row.className = "verdict-row";
        row.tabIndex = 0;
        row.setAttribute("aria-expanded", entry.open ? "true" : "false");
        if (!/^(по варианту \d+, )?(преобразован \([^)]*\), )?(согласован|совпадает)$/.test(entry.cells[verdictAt])) {
          row.classList.add("faulty");
        }
        for (const at of columns) {
          const cell = document.createElement("td");
          cell.textContent = at === verdictAt ? entry.short : entry.cells[at];
          row.appendChild(cell);
        }
        const toggle = () => {
          entry.open = !entry.open;
          drawBody();
          table.tBodies[0].querySelectorAll(".verdict-row")[entries.indexOf(entry)].focus();
        };
        row.addEventListener("click", toggle);
        row.addEventListener("keydown", (event) => {
          if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            toggle();
          }
        });
        body.appendChild(row);
        if (entry.open) body.appendChild(details(entry));
      }
      table.tBodies[0].replaceChildren(body);
    }
    drawBody();
  }

  // The verdict of a report's line (the first difference only), from the line
  // "FILE: STUDENT - VERDICT" that the check printed for it.
  function shortVerdict(line, file, student) {
    if (!line || !line.startsWith(`${file}: `)) return null;
    const rest = line.slice(file.length + 2);
    for (const shown of [student, "(строка студента пуста)"]) {
      if (shown !== undefined && rest.startsWith(`${shown} - `)) return rest.slice(shown.length + 3);
    }
    return rest;
  }

  // ---- Judging --------------------------------------------------------------------------

  function judgeReports(reports) {
    const section = $("verdicts");
    section.hidden = reports.length === 0;
    if (!reports.length) return [];
    const args = ["--data", DATA, "--csv", `${TABLES}/verdicts.csv`];
    if (variantsTable) args.push("--variants-file", `${TABLES}/variants-in.csv`);
    args.push("--", ...reports);
    const result = runCheck(args);
    const table = readIfThere(`${TABLES}/verdicts.csv`);
    if (!table) {
      section.hidden = true;
      return result.errors;
    }
    const [header, ...rows] = csvRows(table);
    const fileAt = header.indexOf("файл");
    const studentAt = header.indexOf("студент");
    const shorts = rows.map((cells, index) =>
      shortVerdict(result.lines[index], cells[fileAt], cells[studentAt]));
    fillTable($("verdict-table"), header, rows, shorts);
    link($("download-verdicts"), table);
    section.dataset.status = String(result.status);
    return result.errors;
  }

  // Each folder that holds answer files is a class replayed as --answers replays it.
  function judgeReplays(answerFiles) {
    const section = $("replays");
    const folders = [...new Set(answerFiles.map(folderOf))].sort();
    section.hidden = folders.length === 0;
    const downloads = $("replay-downloads");
    downloads.replaceChildren();
    const allErrors = [];
    let header = null;
    const rows = [];
    folders.forEach((folder, index) => {
      const csv = `${TABLES}/replay-${index}.csv`;
      const result = runCheck(["--answers", folder || ".", "--data", DATA, "--csv", csv]);
      allErrors.push(...result.errors);
      const table = readIfThere(csv);
      if (!table) return;
      const [head, ...body] = csvRows(table);
      header = head;
      const fileAt = head.indexOf("файл");
      for (const cells of body) {
        if (folder) cells[fileAt] = `${folder}/${cells[fileAt]}`;
        rows.push(cells);
      }
      const download = document.createElement("a");
      download.className = "replay-download";
      download.download = folders.length === 1 ? "varmikon-replay.csv" : `varmikon-replay-${index + 1}.csv`;
      download.textContent = folder ? `Скачать таблицу повтора папки ${folder} (CSV)` : "Скачать таблицу повтора (CSV)";
      link(download, table);
      downloads.append(download, " ");
    });
    if (header) fillTable($("replay-table"), header, rows);
    else section.hidden = true;
    return allErrors;
  }

  function judge() {
    if (!check) return;
    const started = performance.now();
    const unwritten = prepareMemory();
    const paths = [...handed.keys()].filter((path) => !unwritten.includes(path)).sort();
    const reports = paths.filter((path) => handedKind(path) === "report");
    const answerFiles = paths.filter((path) => handedKind(path) === "answers");
    const lines = [...judgeReports(reports), ...judgeReplays(answerFiles)];
    if (unwritten.length) lines.unshift(`Не проверены: имя папки занято файлом с тем же именем: ${unwritten.join(", ")}`);
    errors.textContent = lines.join("\n");
    const took = Math.round(performance.now() - started);
    state.textContent = paths.length
      ? `Проверено: отчётов ${reports.length}, файлов ответов ${answerFiles.length} (${took} мс).`
      : "Сданных работ нет: выберите или перетащите отчёты и файлы ответов.";
    document.documentElement.dataset.judgings = String(++judgings);
  }

  // ---- Files -------------------------------------------------------------------------

  function showDataInUse() {
    const names = DATA_FILES.map((name) =>
      loadedData.has(name) ? `${name}: загружен (${loadedData.get(name).from})` : `${name}: встроенный`);
    $("data-in-use").textContent = `Справочные файлы проверки — ${names.join("; ")}.`;
    $("variants-in-use").textContent = variantsTable
      ? `Отчёты сверяются с таблицей вариантов ${variantsTable.from}.`
      : "Таблицы вариантов нет: отчёты не сверяются с вариантами.";
  }

  // Files given to the page, each with the path it stands under; refused names are told.
  async function takeFiles(files) {
    const refused = [];
    for (const { path: given, file } of files) {
      const path = handedPath(given);
      if (path === null) {
        refused.push(given);
        continue;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      const kind = handedKind(path);
      const name = path.slice(path.lastIndexOf("/") + 1);
      if (kind === "data") loadedData.set(name.toUpperCase(), { bytes, from: path });
      else if (kind === "variants") variantsTable = { bytes, from: path };
      else handed.set(path, bytes);
    }
    showDataInUse();
    judge();
    if (refused.length) {
      errors.textContent = `Имена, которые выводят за папку, не приняты: ${refused.join(", ")}\n${errors.textContent}`;
    }
  }

  function pickedFiles(input, inFolder) {
    const files = [...input.files].map((file) => ({
      path: inFolder && file.webkitRelativePath ? file.webkitRelativePath : file.name, file }));
    input.value = "";
    return files;
  }

  $("handed-files").addEventListener("change", (event) => takeFiles(pickedFiles(event.target, false)));
  $("handed-folder").addEventListener("change", (event) => takeFiles(pickedFiles(event.target, true)));
  $("data-files").addEventListener("change", (event) => takeFiles(pickedFiles(event.target, false)));
  $("variants-file").addEventListener("change", (event) => takeFiles(
    pickedFiles(event.target, false).map(({ file }) => ({ path: file.name.replace(/(\.csv)?$/i, ".csv"), file }))));
  $("clear-handed").addEventListener("click", () => {
    handed.clear();
    judge();
  });
  $("built-in-data").addEventListener("click", () => {
    loadedData.clear();
    showDataInUse();
    judge();
  });
  $("no-variants-file").addEventListener("click", () => {
    variantsTable = null;
    showDataInUse();
    judge();
  });

  // A dropped folder is walked to its files, each under its path in the folder.
  function entryFiles(entry) {
    if (entry.isFile) {
      return new Promise((resolve) => entry.file((file) => resolve([{ path: entry.fullPath, file }]), () => resolve([])));
    }
    if (!entry.isDirectory) return Promise.resolve([]);
    const reader = entry.createReader();
    return new Promise((resolve) => {
      const found = [];
      const more = () => reader.readEntries(async (entries) => {
        if (!entries.length) {
          resolve(found);
          return;
        }
        for (const inner of entries) found.push(...(await entryFiles(inner)));
        more();
      }, () => resolve(found));
      more();
    });
  }

  const drop = $("drop-zone");
  for (const name of ["dragenter", "dragover"]) {
    document.addEventListener(name, (event) => {
      event.preventDefault();
      drop.classList.add("dragging");
    });
  }
  document.addEventListener("dragleave", () => drop.classList.remove("dragging"));
  document.addEventListener("drop", async (event) => {
    event.preventDefault();
    drop.classList.remove("dragging");
    const items = [...(event.dataTransfer.items || [])].filter((item) => item.kind === "file");
    const entries = items.map((item) => (item.webkitGetAsEntry ? item.webkitGetAsEntry() : null));
    const files = [];
    if (entries.length && entries.every((entry) => entry)) {
      for (const entry of entries) files.push(...(await entryFiles(entry)));
    } else {
      for (const file of event.dataTransfer.files) files.push({ path: file.name, file });
    }
    takeFiles(files);
  });

  // ---- Variants -----------------------------------------------------------------------

  // The sheet in blocks: its heading, then one block a variant, each kept on one page.
  function showSheet(text) {
    const sheet = $("variant-sheet");
    const parts = text.replace(/\n$/, "").split("\n\n");
    const blocks = document.createDocumentFragment();
    parts.forEach((part, index) => {
      const block = document.createElement("pre");
      block.className = index === 0 ? "sheet-heading" : "variant-block";
      block.textContent = part;
      blocks.appendChild(block);
    });
    sheet.replaceChildren(blocks);
  }

  $("variants-form").addEventListener("submit", (event) => {
    event.preventDefault();
    if (!check) return;
    prepareMemory();
    const args = ["--variants", $("variant-count").value];
    const seed = $("variant-seed").value.trim();
    if (seed) args.push("--seed", seed);
    args.push("--data", DATA, "--csv", `${TABLES}/variants.csv`);
    const result = runCheck(args);
    errors.textContent = result.errors.join("\n");
    const table = readIfThere(`${TABLES}/variants.csv`);
    $("variant-actions").hidden = !table;
    if (!table) {
      $("variant-sheet").replaceChildren();
      return;
    }
    drawnVariants = table;
    link($("download-variants"), table);
    showSheet(result.lines.join("\n"));
    document.documentElement.dataset.variantsDrawn = String(Number(document.documentElement.dataset.variantsDrawn || 0) + 1);
  });
  $("print-variants").addEventListener("click", () => window.print());
  $("hold-to-variants").addEventListener("click", () => {
    if (!drawnVariants) return;
    variantsTable = { bytes: drawnVariants, from: "выданных на этой странице" };
    showDataInUse();
    judge();
  });

  // ---- Start --------------------------------------------------------------------------

  showDataInUse();
  state.textContent = "Программа проверки загружается…";
  createVarmikonCheck({
    noInitialRun: true,
    print: (line) => printed.push(line),
    printErr: (line) => printedErrors.push(line),
  }).then((module) => {
    check = module;
    state.textContent = "Сданных работ нет: выберите или перетащите отчёты и файлы ответов.";
    document.documentElement.dataset.checkReady = "yes";
    if (handed.size) judge();
  }, (failure) => {
    state.textContent = `Программа проверки не запустилась в этом браузере: ${failure}`;
  });
})();
