// Measures the web edition in headless chromium: the time from opening the page to the
// title screen drawn (served site and the single file from disk), the time the Moscow
// example takes typed key by key, from the first key to the run's end, and the replay of
// two large answer files and of their halves, from handing the file over to the run's end;
// medians over RUNS (REPLAY_RUNS for the large files). The teachers' page: the size of its
// single file, the time from opening it to its check ready, and 300 reports handed over and
// judged, to the table drawn, beside the native varmikon-check on the same files. With
// --figures it prints a line `NAME VALUE` for each figure instead, for scripts/bench.sh.
"use strict";
const fs = require("fs");
const path = require("path");
const { launch, serveSite, singleFile, site: siteFolder } = require("./test/browser.js");
const { spawnSync } = require("child_process");
const { exampleAnswers, exampleNames, nativeRun, cp866, typeAnswers, runStatus, tempFolder, data } =
  require("./test/driving.js");

const teacherFile = path.join(siteFolder, "..", "varmikon-teacher.html");
// The files each single file is made of.
const PROGRAM_SITE = ["index.html", "page.css", "varmikon.js", "key_queue.js", "grid.js", "surface_plot.js",
                      "page.js"];
const TEACHER_SITE = ["teacher.html", "page.css", "teacher.css", "varmikon-check.js", "handed_names.js",
                      "teacher.js"];
const nativeBuild = path.resolve(__dirname, "..", process.env.VARMIKON_NATIVE_BUILD || "build");

const runs = Number(process.env.RUNS || 10);
const figuresOnly = process.argv.includes("--figures");
const replayRuns = Number(process.env.REPLAY_RUNS || 3);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds from the start of navigation to the first grid with text in it, as the page
// itself saw them.
async function timeToTitle(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      const screen = document.getElementById("screen");
      if (screen && screen.textContent.trim()) {
        window.titleDrawnAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { childList: true, subtree: true, characterData: true });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.titleDrawnAt !== undefined);
  const drawn = await page.evaluate(() => window.titleDrawnAt);
  await page.close();
  return drawn;
}

async function timeOfExample(browser, url, answers) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("screen").textContent.trim() !== "");
  const start = process.hrtime.bigint();
  await typeAnswers(page, answers);
  await runStatus(page);
  const took = Number(process.hrtime.bigint() - start) / 1e6;
  await page.close();
  return took;
}

// Milliseconds from handing the page an answer file to the run's end.
async function timeOfReplay(browser, url, answers) {
  const folder = tempFolder("bench");
  const file = path.join(folder, "answers.txt");
  fs.writeFileSync(file, answers.map((line) => `${line}\n`).join(""));
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("screen").textContent.trim() !== "");
  const picker = await page.$("#answers-file");
  const start = process.hrtime.bigint();
  await picker.uploadFile(file);
  await runStatus(page, 600000);
  const took = Number(process.hrtime.bigint() - start) / 1e6;
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
  return took;
}

// Milliseconds from the start of navigation to the teachers' page's check ready.
async function timeToCheckReady(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      if (document.documentElement.dataset.checkReady === "yes") {
        window.checkReadyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { attributes: true, subtree: true });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.checkReadyAt !== undefined);
  const ready = await page.evaluate(() => window.checkReadyAt);
  await page.close();
  return ready;
}

// `count` reports, the four examples' by turns, each under a student line of its own: a
// number after the line's text, in the blanks that fill its field.
function classOfReports(count) {
  const folder = tempFolder("bench-class");
  const examples = exampleNames().map((name) => {
    const answers = exampleAnswers(name);
    const student = cp866(answers.find((line) => line.includes("курс")));
    return { report: nativeRun(answers).out, student };
  });
  const files = [];
  for (let i = 0; i < count; ++i) {
    const { report, student } = examples[i % examples.length];
    const own = Buffer.from(report);
    const tag = Buffer.from(` ${String(i).padStart(5, "0")}`);
    tag.copy(own, own.indexOf(student) + student.length);
    const file = path.join(folder, `student-${String(i).padStart(3, "0")}.OUT`);
    fs.writeFileSync(file, own);
    files.push(file);
  }
  return { folder, files };
}

// Milliseconds from handing the reports to the page to its table drawn, and the page's own
// judging alone.
async function timeOfJudging(browser, url, files) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.checkReady === "yes");
  const start = process.hrtime.bigint();
  await (await page.$("#handed-files")).uploadFile(...files);
  await page.waitForFunction(() => document.documentElement.dataset.judgings === "1", { timeout: 60000 });
  const took = Number(process.hrtime.bigint() - start) / 1e6;
  const rows = await page.$$eval("#verdict-table .verdict-row", (shown) => shown.length);
  if (rows !== files.length) throw new Error(`${rows} rows for ${files.length} reports`);
  const judged = await page.$eval("#check-state", (state) => Number(/\((\d+) мс\)/.exec(state.textContent)[1]));
  await page.close();
  return { took, judged };
}

// Milliseconds of the native check on the same files with its table, process start included.
function timeOfNativeCheck(folder, files) {
  const start = process.hrtime.bigint();
  const result = spawnSync(path.join(nativeBuild, "varmikon-check"),
                           ["--data", data, "--csv", "native.csv", "--", ...files.map((file) => path.basename(file))],
                           { cwd: folder, env: { ...process.env, LC_ALL: "C.UTF-8" } });
  const took = Number(process.hrtime.bigint() - start) / 1e6;
  if (result.status !== 0) throw new Error(`the native check: ${result.stderr}`);
  fs.rmSync(path.join(folder, "native.csv"));
  return took;
}

// The Moscow example with its first pause answered by a line of `length` characters, which
// the browser takes as a command.
function longPauseLine(answers, length) {
  return ["x".repeat(length), ...answers.slice(1)];
}

// The Moscow example with its title corrected `times` times before it is accepted.
function titleCorrections(answers, times) {
  const title = answers.indexOf("0") - 1;
  const corrections = [];
  for (let time = 0; time < times; ++time) corrections.push(answers[title], "1");
  return [...answers.slice(0, title), ...corrections, ...answers.slice(title)];
}

(async () => {
  const browser = await launch();
  const server = await serveSite();
  try {
    const answers = exampleAnswers("moscow-brick-wall.txt");
    const keys = answers.reduce((count, answer) => count + Array.from(answer).length + 1, 0);
    await timeToTitle(browser, server.url);  // once to warm the caches
    const site = [];
    const file = [];
    const typed = [];
    for (let run = 0; run < runs; ++run) {
      site.push(await timeToTitle(browser, server.url));
      file.push(await timeToTitle(browser, `file://${singleFile}`));
      typed.push(await timeOfExample(browser, server.url, answers));
    }
    const longLine = [];
    const halfLine = [];
    const corrected = [];
    const halfCorrected = [];
    for (let run = 0; run < replayRuns; ++run) {
      longLine.push(await timeOfReplay(browser, server.url, longPauseLine(answers, 10e6)));
      halfLine.push(await timeOfReplay(browser, server.url, longPauseLine(answers, 5e6)));
      corrected.push(await timeOfReplay(browser, server.url, titleCorrections(answers, 3000)));
      halfCorrected.push(await timeOfReplay(browser, server.url, titleCorrections(answers, 1500)));
    }
    const teacherOpenSite = [];
    const teacherOpenFile = [];
    const judged = [];
    const judgedByPage = [];
    const nativeChecks = [];
    const group = classOfReports(300);
    for (let run = 0; run < runs; ++run) {
      teacherOpenSite.push(await timeToCheckReady(browser, `${server.url}teacher.html`));
      teacherOpenFile.push(await timeToCheckReady(browser, `file://${teacherFile}`));
      const judging = await timeOfJudging(browser, `${server.url}teacher.html`, group.files);
      judged.push(judging.took);
      judgedByPage.push(judging.judged);
      nativeChecks.push(timeOfNativeCheck(group.folder, group.files));
    }
    fs.rmSync(group.folder, { recursive: true, force: true });
    const teacherSiteBytes = TEACHER_SITE.reduce((sum, name) => sum + fs.statSync(path.join(siteFolder, name)).size, 0);
    const siteBytes = PROGRAM_SITE.reduce((sum, name) => sum + fs.statSync(path.join(siteFolder, name)).size, 0);
    if (figuresOnly) {
      const figures = {
        html_bytes: fs.statSync(singleFile).size,
        site_bytes: siteBytes,
        title_site_ms: median(site),
        title_file_ms: median(file),
        typed_keys: keys,
        typed_ms: median(typed),
        long_line_ms: median(longLine),
        half_line_ms: median(halfLine),
        corrected_ms: median(corrected),
        half_corrected_ms: median(halfCorrected),
        teacher_html_bytes: fs.statSync(teacherFile).size,
        teacher_site_bytes: teacherSiteBytes,
        teacher_open_site_ms: median(teacherOpenSite),
        teacher_open_file_ms: median(teacherOpenFile),
        judge300_ms: median(judged),
        judge300_page_ms: median(judgedByPage),
        native300_ms: median(nativeChecks),
      };
      for (const [name, value] of Object.entries(figures)) console.log(`${name} ${value}`);
      return;
    }
    console.log(`varmikon.html: ${(fs.statSync(singleFile).size / 1e6).toFixed(2)} MB`);
    console.log(`title screen drawn, served site: ${median(site).toFixed(0)} ms (median of ${runs})`);
    console.log(`title screen drawn, single file from disk: ${median(file).toFixed(0)} ms (median of ${runs})`);
    console.log(`Moscow example typed key by key (${keys} keys): ${(median(typed) / 1000).toFixed(2)} s (median of ${runs})`);
    console.log(`replay with a pause line of 10 M characters: ${(median(longLine) / 1000).toFixed(2)} s (median of ${replayRuns})`);
    console.log(`replay with the title corrected 3000 times: ${(median(corrected) / 1000).toFixed(2)} s (median of ${replayRuns})`);
    console.log(`replay with a pause line of 5 M characters: ${(median(halfLine) / 1000).toFixed(2)} s (median of ${replayRuns})`);
    console.log(`replay with the title corrected 1500 times: ${(median(halfCorrected) / 1000).toFixed(2)} s (median of ${replayRuns})`);
    console.log(`varmikon-teacher.html: ${(fs.statSync(teacherFile).size / 1e6).toFixed(2)} MB`);
    console.log(`teachers' page ready, served site: ${median(teacherOpenSite).toFixed(0)} ms (median of ${runs})`);
    console.log(`teachers' page ready, single file from disk: ${median(teacherOpenFile).toFixed(0)} ms (median of ${runs})`);
    console.log(`300 reports handed over to the table drawn: ${(median(judged) / 1000).toFixed(2)} s, the page's judging ${(median(judgedByPage) / 1000).toFixed(2)} s (median of ${runs})`);
    console.log(`the native check on the same 300 reports: ${(median(nativeChecks) / 1000).toFixed(2)} s (median of ${runs})`);
  } finally {
    server.close();
    await browser.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
