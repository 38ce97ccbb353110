// The teachers' page in headless chromium, driven as a teacher drives it: reports and answer
// files given to its pickers, the table read and clicked, the tables downloaded. Every
// verdict and every table is held against the native varmikon-check on the same files
// under the same names, run in the same test.
"use strict";
const assert = require("node:assert/strict");
const { spawnSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { describe, test } = require("node:test");
const vm = require("vm");
const { root } = require("./browser.js");
const { exampleAnswers, exampleNames, nativeRun, cp866, tempFolder, data, nativeBuild,
        download: downloadFrom, sharedBrowserAndSite } = require("./driving.js");

const teacherFile = path.join(root, "build-web", "varmikon-teacher.html");

const shared = sharedBrowserAndSite();

// The native check, run in `folder` on names relative to it, as a teacher types it there.
function nativeCheck(folder, args) {
  const result = spawnSync(path.join(nativeBuild, "varmikon-check"), args, {
    cwd: folder, env: { ...process.env, LC_ALL: "C.UTF-8" }, maxBuffer: 64 << 20,
  });
  if (result.error) throw result.error;
  const output = result.stdout.toString("utf8");
  return { status: result.status, output, lines: output.split("\n").filter((line) => line),
           errors: result.stderr.toString("utf8") };
}

// The four examples' reports, made by the native program, as NAME.OUT in a new folder.
function exampleReports() {
  const folder = tempFolder("class");
  const names = [];
  for (const answers of exampleNames()) {
    const name = answers.replace(/\.txt$/, ".OUT");
    const run = nativeRun(exampleAnswers(answers));
    assert.equal(run.status, 0, run.errors);
    fs.writeFileSync(path.join(folder, name), run.out);
    names.push(name);
  }
  return { folder, names };
}

// Fails on any request that would leave the machine: only the page's own origin, files
// from disk and data or blob addresses are let through.
async function guardRequests(page, ownOrigin) {
  const foreign = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = new URL(request.url());
    const allowed = ["file:", "data:", "blob:"].includes(url.protocol) || url.origin === ownOrigin;
    if (allowed) {
      request.continue();
    } else {
      foreign.push(request.url());
      request.abort();
    }
  });
  return foreign;
}

async function openTeacherPage(url = `${shared.server.url}teacher.html`) {
  const page = await shared.browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.foreign = await guardRequests(page, new URL(shared.server.url).origin);
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.checkReady === "yes", { timeout: 30000 });
  page.problems = problems;
  // Every test's page asked for nothing beyond its own files, whatever else it checks.
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    assert.deepEqual(page.foreign, [], "requests beyond the page's own files");
  };
  return page;
}

async function judgings(page) {
  return Number(await page.evaluate(() => document.documentElement.dataset.judgings || 0));
}

// Gives the files to a picker and waits for the judging that follows.
async function hand(page, selector, files) {
  const before = await judgings(page);
  await (await page.$(selector)).uploadFile(...files);
  await page.waitForFunction((count) => Number(document.documentElement.dataset.judgings || 0) > count,
                             { timeout: 30000 }, before);
}

// The cells of a table's rows as shown, by its header's names.
async function tableRows(page, selector) {
  return page.$eval(selector, (table) => {
    const names = [...table.tHead.querySelectorAll("th")].map((th) => th.textContent);
    return [...table.tBodies[0].querySelectorAll(".verdict-row")].map((row) =>
      Object.fromEntries([...row.cells].map((cell, i) => [names[i], cell.textContent])));
  });
}

// Clicks a download link of the teachers' page and returns the bytes saved under `name`.
function download(page, selector, name) {
  return downloadFrom(shared.browser, page, selector, name);
}

// The page's names of handed-in files alone, in node.
describe("the names of handed-in files", () => {
  const context = { window: {} };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, "..", "handed_names.js"), "utf8"), context);
  const { handedPath, handedKind } = context.window.Varmikon;

  test("a name stays inside the page's folder, whatever it holds", () => {
    const cases = [
      ["a.OUT", "a.OUT"], ["group/a.OUT", "group/a.OUT"], ["/group//./a.OUT", "group/a.OUT"],
      ["group/ivanov/OUT", "group/ivanov/OUT"], ["..", null], ["../a.OUT", null],
      ["group/../../etc/passwd", null], ["a/..", null], ["", null], ["/", null], ["./", null],
      ["a\0b", null], ["..a.OUT", "..a.OUT"], ["a\\..\\b", "a\\..\\b"], ["-v", "-v"],
    ];
    for (const [given, expected] of cases) assert.equal(handedPath(given), expected, JSON.stringify(given));
  });

  test("data files, tables of variants, answer files and reports are told apart", () => {
    const cases = [["BASE1", "data"], ["group/base30", "data"], ["BASE4", "report"],
                   ["variants.csv", "variants"], ["a.txt", "answers"], ["a.TXT", "report"],
                   ["a.OUT", "report"], ["ivanov/OUT", "report"]];
    for (const [given, expected] of cases) assert.equal(handedKind(given), expected, given);
  });
});

describe("reports checked", () => {
  test("the four examples' reports give the native verdicts and the same CSV bytes", async () => {
    const { folder, names } = exampleReports();
    const native = nativeCheck(folder, ["--data", data, "--csv", "native.csv", "--", ...names]);
    assert.equal(native.status, 0, native.errors);
    const page = await openTeacherPage();
    await hand(page, "#handed-files", names.map((name) => path.join(folder, name)));
    const rows = await tableRows(page, "#verdict-table");
    assert.deepEqual(rows.map((row) => `${row["файл"]}: ${row["студент"]} - ${row["вердикт"]}`), native.lines);
    assert.equal(rows.find((row) => row["файл"] === "moscow-brick-wall.OUT").ADU, ".06");
    const csv = await download(page, "#download-verdicts", "varmikon-check.csv");
    assert.ok(csv.equals(fs.readFileSync(path.join(folder, "native.csv"))), "the CSV differs from the native one");
    assert.deepEqual(page.problems, []);
    assert.deepEqual(page.foreign, []);
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });

  test("a planted edit is shown in its row, and every difference on the row's click", async () => {
    const { folder, names } = exampleReports();
    const moscow = path.join(folder, "moscow-brick-wall.OUT");
    const report = fs.readFileSync(moscow, "latin1");
    assert.match(report, /ADU=  \.06/);
    fs.writeFileSync(moscow, report.replace("ADU=  .06", "ADU=  .08"), "latin1");
    const native = nativeCheck(folder, ["--data", data, "-v", "--", ...names]);
    assert.equal(native.status, 1);
    const page = await openTeacherPage();
    await hand(page, "#handed-files", names.map((name) => path.join(folder, name)));
    const rows = await tableRows(page, "#verdict-table");
    const row = rows.find((shown) => shown["файл"] === "moscow-brick-wall.OUT");
    assert.equal(row["вердикт"], "не согласован: ADU: напечатано .08, по расчету .06");
    // Sorted by the verdict, "не согласован" before "согласован", then the other way round.
    const sortByVerdict = () => page.evaluate(() => [...document.querySelectorAll("#verdict-table th button")]
      .find((button) => button.textContent === "вердикт").click());
    await sortByVerdict();
    assert.equal((await tableRows(page, "#verdict-table"))[0]["файл"], "moscow-brick-wall.OUT");
    await sortByVerdict();
    const sorted = await tableRows(page, "#verdict-table");
    assert.equal(sorted[sorted.length - 1]["файл"], "moscow-brick-wall.OUT");
    const sortState = await page.$$eval("#verdict-table th", (ths) =>
      ths.map((th) => `${th.textContent} ${th.getAttribute("aria-sort")}`));
    assert.ok(sortState.includes("вердикт descending"), sortState.join(", "));
    assert.ok(sortState.includes("файл none"));
    // The row opened from the keyboard: its every difference, as the native -v line has them.
    await page.focus("#verdict-table .verdict-row:last-child");
    await page.keyboard.press("Enter");
    const differences = await page.$$eval("#verdict-table .details li", (items) => items.map((item) => item.textContent));
    const nativeLine = native.lines.find((line) => line.startsWith("moscow-brick-wall.OUT: "));
    assert.equal(differences.join("; "), nativeLine.slice(nativeLine.indexOf(" - ") + 3));
    assert.ok(differences.length >= 1);
    const opened = await page.$$eval("#verdict-table tr[aria-expanded=true]", (rows) => rows.map((row) => row.cells[0].textContent));
    assert.deepEqual(opened, ["moscow-brick-wall.OUT"]);
    // The opened row keeps the focus, and Enter closes it again.
    assert.equal(await page.evaluate(() => document.activeElement.cells[0].textContent), "moscow-brick-wall.OUT");
    await page.keyboard.press("Enter");
    assert.equal(await page.$("#verdict-table .details"), null);
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });
});

describe("the data files in use", () => {
  test("a loaded BASE1 is the one reports are held to and answer files replayed with", async () => {
    const shipped = fs.readFileSync(path.join(data, "BASE1"));
    const at = shipped.indexOf(cp866("Москва"));
    assert.ok(at > 0);
    const renamed = Buffer.concat([shipped.subarray(0, at), cp866("Клинцы"),
                                   shipped.subarray(at + cp866("Москва").length)]);
    const course = tempFolder("course-data");
    for (const name of ["BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"]) {
      fs.writeFileSync(path.join(course, name), name === "BASE1" ? renamed : fs.readFileSync(path.join(data, name)));
    }
    const folder = tempFolder("held-to-data");
    fs.writeFileSync(path.join(folder, "moscow-brick-wall.OUT"), nativeRun(exampleAnswers("moscow-brick-wall.txt")).out);
    fs.copyFileSync(path.join(root, "examples", "moscow-brick-wall.txt"), path.join(folder, "moscow-brick-wall.txt"));
    const checked = nativeCheck(folder, ["--data", course, "--csv", "checked.csv", "--", "moscow-brick-wall.OUT"]);
    assert.equal(checked.status, 1, checked.errors);
    const replayed = nativeCheck(folder, ["--answers", ".", "--data", course, "--csv", "replayed.csv"]);
    assert.equal(replayed.status, 1, replayed.errors);
    assert.match(replayed.lines[0], /не совпадает: .*Клинцы/);

    const page = await openTeacherPage();
    await hand(page, "#data-files", [path.join(course, "BASE1")]);
    assert.match(await page.$eval("#data-in-use", (line) => line.textContent), /BASE1: загружен \(BASE1\); BASE2: встроенный/);
    await hand(page, "#handed-files", ["moscow-brick-wall.OUT", "moscow-brick-wall.txt"].map((name) => path.join(folder, name)));
    const rows = await tableRows(page, "#verdict-table");
    assert.deepEqual(rows.map((row) => `${row["файл"]}: ${row["студент"]} - ${row["вердикт"]}`), checked.lines);
    assert.ok((await download(page, "#download-verdicts", "varmikon-check.csv"))
      .equals(fs.readFileSync(path.join(folder, "checked.csv"))));
    const replays = await tableRows(page, "#replay-table");
    assert.ok(replayed.lines[0].endsWith(` - ${replays[0]["вердикт"]}`), replays[0]["вердикт"]);
    // Back to the built-in files: the report is consistent and the replay the same again.
    const before = await judgings(page);
    await page.click("#built-in-data");
    await page.waitForFunction((count) => Number(document.documentElement.dataset.judgings) > count, {}, before);
    assert.equal((await tableRows(page, "#verdict-table"))[0]["вердикт"], "согласован");
    assert.equal((await tableRows(page, "#replay-table"))[0]["вердикт"], "совпадает");
    for (const made of [course, folder]) fs.rmSync(made, { recursive: true, force: true });
    await page.close();
  });
});

describe("a class folder", () => {
  test("its files go under their paths in it, as the native check names them from above it", async () => {
    const top = tempFolder("folder");
    const group = path.join(top, "group");
    fs.mkdirSync(path.join(group, "ivanov"), { recursive: true });
    fs.writeFileSync(path.join(group, "a.OUT"), nativeRun(exampleAnswers("moscow-brick-wall.txt")).out);
    // Ivanov's report in his own folder, his answer file beside it.
    fs.writeFileSync(path.join(group, "ivanov", "OUT"), nativeRun(exampleAnswers("kiev-school-basement-floor.txt")).out);
    fs.copyFileSync(path.join(root, "examples", "kiev-school-basement-floor.txt"), path.join(group, "ivanov.txt"));
    const checked = nativeCheck(top, ["--data", data, "--csv", "checked.csv", "--", "group/a.OUT", "group/ivanov/OUT"]);
    assert.equal(checked.status, 0, checked.errors);
    const replayed = nativeCheck(top, ["--answers", "group", "--data", data, "--csv", "replayed.csv"]);
    assert.equal(replayed.status, 0, replayed.errors);
    const page = await openTeacherPage();
    await hand(page, "#handed-folder", [group]);
    const rows = await tableRows(page, "#verdict-table");
    assert.deepEqual(rows.map((row) => `${row["файл"]}: ${row["студент"]} - ${row["вердикт"]}`), checked.lines);
    assert.ok((await download(page, "#download-verdicts", "varmikon-check.csv"))
      .equals(fs.readFileSync(path.join(top, "checked.csv"))));
    const replays = await tableRows(page, "#replay-table");
    assert.deepEqual(replays.map((row) => [row["файл"], row["вердикт"]]), [["group/ivanov.txt", "совпадает"]]);
    assert.deepEqual(replayed.lines, ["ivanov.txt: Кузьменко О.Н., СФ, 3 курс, гр. 34 - совпадает"]);
    assert.ok((await download(page, ".replay-download", "varmikon-replay.csv"))
      .equals(fs.readFileSync(path.join(top, "replayed.csv"))));
    assert.deepEqual(page.problems, []);
    fs.rmSync(top, { recursive: true, force: true });
    await page.close();
  });
});

describe("answer files replayed", () => {
  test("a replay matches its report, a mismatching pair is caught, as the native --answers has them", async () => {
    const folder = tempFolder("replay");
    for (const name of ["kiev-school-basement-floor.txt", "moscow-brick-wall.txt"]) {
      fs.copyFileSync(path.join(root, "examples", name), path.join(folder, name));
    }
    fs.writeFileSync(path.join(folder, "moscow-brick-wall.OUT"), nativeRun(exampleAnswers("moscow-brick-wall.txt")).out);
    // Moscow's report handed in as Kiev's.
    fs.writeFileSync(path.join(folder, "kiev-school-basement-floor.OUT"),
                     nativeRun(exampleAnswers("moscow-brick-wall.txt")).out);
    const native = nativeCheck(folder, ["--answers", ".", "--data", data, "--csv", "native.csv"]);
    assert.equal(native.status, 1, native.errors);
    const page = await openTeacherPage();
    const files = ["kiev-school-basement-floor.txt", "moscow-brick-wall.txt", "kiev-school-basement-floor.OUT",
                   "moscow-brick-wall.OUT"].map((name) => path.join(folder, name));
    await hand(page, "#handed-files", files);
    const rows = await tableRows(page, "#replay-table");
    // The table gives the handed-in report's student, the line the replay's; the verdict is one.
    assert.equal(rows.length, native.lines.length);
    rows.forEach((row, i) => {
      assert.ok(native.lines[i].startsWith(`${row["файл"]}: `), native.lines[i]);
      assert.ok(native.lines[i].endsWith(` - ${row["вердикт"]}`), native.lines[i]);
    });
    assert.equal(rows[1]["вердикт"], "совпадает");
    assert.match(rows[0]["вердикт"], /^не совпадает: строка 30: /);
    const csv = await download(page, ".replay-download", "varmikon-replay.csv");
    assert.ok(csv.equals(fs.readFileSync(path.join(folder, "native.csv"))), "the replay's CSV differs from the native one");
    assert.deepEqual(page.problems, []);
    assert.deepEqual(page.foreign, []);
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });
});

describe("variants", () => {
  test("the sheet is drawn in blocks, prints them alone, and its CSV is the native one", async () => {
    const folder = tempFolder("variants");
    const native = nativeCheck(folder, ["--variants", "12", "--seed", "2026", "--data", data, "--csv", "native.csv"]);
    assert.equal(native.status, 0, native.errors);
    const page = await openTeacherPage();
    await page.$eval("#variant-count", (input) => { input.value = ""; });
    await page.type("#variant-count", "12");
    await page.type("#variant-seed", "2026");
    await page.click("#draw-variants");
    await page.waitForFunction(() => document.documentElement.dataset.variantsDrawn === "1");
    const blocks = await page.$$eval("#variant-sheet .variant-block", (pres) => pres.map((pre) => pre.textContent));
    assert.equal(blocks.length, 12);
    const heading = await page.$eval("#variant-sheet .sheet-heading", (pre) => pre.textContent);
    assert.equal([heading, ...blocks].join("\n\n") + "\n", native.output);
    assert.match(blocks[0], /^ВАРИАНТ 1\n  НАЗВАНИЕ ЗАДАНИЯ: ВАРИАНТ 1, а за ним что угодно\n/);
    const csv = await download(page, "#download-variants", "varmikon-variants.csv");
    assert.ok(csv.equals(fs.readFileSync(path.join(folder, "native.csv"))), "the variants' CSV differs from the native one");

    await page.emulateMediaType("print");
    const printed = await page.evaluate(() => {
      const shown = (element) => getComputedStyle(element).display !== "none" &&
        [...document.querySelectorAll("*")].every((other) => !other.contains(element) || getComputedStyle(other).display !== "none");
      const blocks = [...document.querySelectorAll("#variant-sheet .variant-block")];
      return {
        blocks: blocks.filter(shown).length,
        unsplit: blocks.every((block) => getComputedStyle(block).breakInside === "avoid"),
        toolbar: shown(document.querySelector(".toolbar")),
        form: shown(document.getElementById("variants-form")),
        actions: shown(document.getElementById("variant-actions")),
        blackOnWhite: getComputedStyle(blocks[0]).color === "rgb(0, 0, 0)",
      };
    });
    assert.deepEqual(printed, { blocks: 12, unsplit: true, toolbar: false, form: false, actions: false, blackOnWhite: true });
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });

  test("reports held to the variants drawn on the page", async () => {
    const folder = tempFolder("held");
    // Petrov hands the Moscow example in under the title of variant 2.
    const answers = exampleAnswers("moscow-brick-wall.txt");
    answers[10] = `ВАРИАНТ 2 ${answers[10]}`;
    fs.writeFileSync(path.join(folder, "petrov.OUT"), nativeRun(answers).out);
    nativeCheck(folder, ["--variants", "3", "--seed", "7", "--data", data, "--csv", "variants.csv"]);
    const native = nativeCheck(folder, ["--data", data, "--variants-file", "variants.csv", "--csv", "native.csv",
                                        "--", "petrov.OUT"]);
    assert.equal(native.status, 1);
    const page = await openTeacherPage();
    await page.type("#variant-seed", "7");
    await page.$eval("#variant-count", (input) => { input.value = "3"; });
    await page.click("#draw-variants");
    await page.waitForFunction(() => document.documentElement.dataset.variantsDrawn === "1");
    assert.deepEqual(page.problems, []);
    await hand(page, "#handed-files", [path.join(folder, "petrov.OUT")]);
    const before = await judgings(page);
    await page.click("#hold-to-variants");
    await page.waitForFunction((count) => Number(document.documentElement.dataset.judgings) > count, {}, before);
    const rows = await tableRows(page, "#verdict-table");
    assert.equal(rows[0]["вариант"], "2");
    assert.equal(`${rows[0]["файл"]}: ${rows[0]["студент"]} - ${rows[0]["вердикт"]}`, native.lines[0]);
    const csv = await download(page, "#download-verdicts", "varmikon-check.csv");
    assert.ok(csv.equals(fs.readFileSync(path.join(folder, "native.csv"))));
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });
});

describe("the single file", () => {
  test("works opened from disk and asks for nothing beyond it", async () => {
    const { folder, names } = exampleReports();
    const native = nativeCheck(folder, ["--data", data, "--", ...names]);
    const page = await openTeacherPage(`file://${teacherFile}`);
    await hand(page, "#handed-files", names.map((name) => path.join(folder, name)));
    const rows = await tableRows(page, "#verdict-table");
    assert.deepEqual(rows.map((row) => `${row["файл"]}: ${row["студент"]} - ${row["вердикт"]}`), native.lines);
    assert.deepEqual(page.problems, []);
    assert.deepEqual(page.foreign, []);
    // One file: no script or style sheet is fetched besides it.
    const fetched = await page.evaluate(() => performance.getEntriesByType("resource").map((entry) => entry.name));
    assert.deepEqual(fetched.filter((name) => !name.startsWith("data:") && !name.startsWith("blob:")), []);
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });

  test("is within the size goal's bound", () => {
    assert.ok(fs.statSync(teacherFile).size <= 1.5e6, `${fs.statSync(teacherFile).size} bytes`);
  });
});

describe("a keyboard and a screen reader", () => {
  test("every control is labelled in Russian and the table's headers are buttons", async () => {
    const { folder, names } = exampleReports();
    const page = await openTeacherPage();
    await hand(page, "#handed-files", names.map((name) => path.join(folder, name)));
    for (const id of ["handed-files", "handed-folder", "data-files", "variants-file", "clear-handed",
                      "built-in-data", "variant-count", "variant-seed", "draw-variants"]) {
      const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
      assert.match(node?.name || "", /[А-Яа-яЁё]/, `#${id}: ${JSON.stringify(node)}`);
    }
    const headers = await page.$$eval("#verdict-table thead th", (ths) =>
      ths.map((th) => ({ scope: th.scope, button: th.firstElementChild?.tagName })));
    assert.ok(headers.length >= 8);
    assert.ok(headers.every((th) => th.scope === "col" && th.button === "BUTTON"));
    // The rows are reached with Tab.
    const tabbable = await page.$$eval("#verdict-table .verdict-row", (rows) => rows.every((row) => row.tabIndex === 0));
    assert.ok(tabbable);
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });

  test("a name that would leave the page's folder is refused and said", async () => {
    const page = await openTeacherPage();
    const shown = await page.evaluate(async () => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(["x"], "..", { type: "text/plain" }));
      document.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
      await new Promise((resolve) => setTimeout(resolve, 200));
      return document.getElementById("check-errors").textContent;
    });
    assert.match(shown, /не приняты: \.\./);
    await page.close();
  });
});
