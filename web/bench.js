// Measures the web edition in headless chromium: the time from opening the page to the
// title screen drawn (served site and the single file from disk), the time the Moscow
// example takes typed key by key, from the first key to the run's end, and the replay of
// two large answer files and of their halves, from handing the file over to the run's end;
// medians over RUNS (REPLAY_RUNS for the large files). With --figures it prints a line
// `NAME VALUE` for each figure instead, for scripts/bench.sh.
"use strict";
const fs = require("fs");
const path = require("path");
const { launch, serveSite, singleFile, site: siteFolder } = require("./test/browser.js");
const { exampleAnswers, typeAnswers, runStatus, tempFolder } = require("./test/driving.js");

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
    const siteBytes = fs.readdirSync(siteFolder).reduce(
      (sum, name) => sum + fs.statSync(path.join(siteFolder, name)).size, 0);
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
  } finally {
    server.close();
    await browser.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
