// Measures the web edition in headless chromium: the time from opening the page to the
// title screen drawn (served site and the single file from disk), and the time the Moscow
// example takes typed key by key, from the first key to the run's end; medians over RUNS.
"use strict";
const fs = require("fs");
const { launch, serveSite, singleFile } = require("./test/browser.js");
const { exampleAnswers, typeAnswers, runStatus } = require("./test/driving.js");

const runs = Number(process.env.RUNS || 10);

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
    console.log(`varmikon.html: ${(fs.statSync(singleFile).size / 1e6).toFixed(2)} MB`);
    console.log(`title screen drawn, served site: ${median(site).toFixed(0)} ms (median of ${runs})`);
    console.log(`title screen drawn, single file from disk: ${median(file).toFixed(0)} ms (median of ${runs})`);
    console.log(`Moscow example typed key by key (${keys} keys): ${(median(typed) / 1000).toFixed(2)} s (median of ${runs})`);
  } finally {
    server.close();
    await browser.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
