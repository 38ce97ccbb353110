// Drives the web edition's page as a person does, and runs the native program on the same
// answers for comparison.
"use strict";
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { after, before } = require("node:test");
const { launch, root, serveSite } = require("./browser.js");

const nativeBuild = path.resolve(root, process.env.VARMIKON_NATIVE_BUILD || "build");
const examples = path.join(root, "examples");
const data = path.join(root, "data");
const DATA_FILES = ["BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"];

// The browser and the site's server a test file's tests share: started before the first,
// closed after the last.
function sharedBrowserAndSite() {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launch();
    shared.server = await serveSite();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

function tempFolder(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `varmikon-${prefix}-`));
}

// The answers of an example file, one a line.
function exampleAnswers(name) {
  const lines = fs.readFileSync(path.join(examples, name), "utf8").split("\n");
  if (lines[lines.length - 1] === "") lines.pop();
  return lines.map((line) => line.replace(/\r$/, ""));
}

function exampleNames() {
  return fs.readdirSync(examples).filter((name) => name.endsWith(".txt")).sort();
}

// A working folder with the shipped data files, some of them replaced by the given bytes.
function runFolder(replaced = {}) {
  const folder = tempFolder("native");
  for (const name of DATA_FILES) {
    fs.writeFileSync(path.join(folder, name), replaced[name] || fs.readFileSync(path.join(data, name)));
  }
  return folder;
}

// The native program on piped answers: exit status, standard output and error, and OUT.
function nativeRun(answers, replaced = {}) {
  const folder = runFolder(replaced);
  const result = spawnSync(path.join(nativeBuild, "varmikon"), [], {
    cwd: folder, input: answers.map((line) => `${line}\n`).join(""),
    env: { ...process.env, LC_ALL: "C.UTF-8" }, maxBuffer: 64 << 20,
  });
  if (result.error) throw result.error;
  const outFile = path.join(folder, "OUT");
  const out = fs.existsSync(outFile) ? fs.readFileSync(outFile) : Buffer.alloc(0);
  fs.rmSync(folder, { recursive: true, force: true });
  return { status: result.status, output: result.stdout.toString("utf8"),
           errors: result.stderr.toString("utf8"), out };
}

// The native screen model at the first read: { rows, colours: [row][column] = [text, back] }.
function nativeFirstScreen() {
  const folder = runFolder();
  const result = spawnSync(path.join(nativeBuild, "varmikon_screen_dump"), [folder]);
  fs.rmSync(folder, { recursive: true, force: true });
  if (result.error) throw result.error;
  return JSON.parse(result.stdout.toString("utf8"));
}

// Code page 866 bytes of Latin and Russian text.
function cp866(text) {
  return Buffer.from(Array.from(text, (c) => {
    const code = c.codePointAt(0);
    if (code < 0x80) return code;
    if (code >= 0x410 && code <= 0x43f) return code - 0x410 + 0x80;
    if (code >= 0x440 && code <= 0x44f) return code - 0x440 + 0xe0;
    if (code === 0x401) return 0xf0;
    if (code === 0x451) return 0xf1;
    throw new Error(`no code page 866 form for ${c}`);
  }));
}

const DESKTOP = { width: 1280, height: 900 };

async function openPage(browser, url, viewport = DESKTOP) {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("screen").textContent.trim() !== "");
  page.problems = problems;
  return page;
}

// Types the answers into the keyboard field key by key, each ended with Enter.
async function typeAnswers(page, answers) {
  await page.focus("#keyboard");
  for (const answer of answers) {
    if (answer) await page.keyboard.type(answer);
    await page.keyboard.press("Enter");
  }
}

async function screenText(page) {
  return page.$eval("#screen", (screen) => screen.textContent);
}

// Waits for the run to end; its exit status as the page shows it.
async function runStatus(page, timeout = 60000) {
  await page.waitForSelector("#run-status", { timeout });
  return page.$eval("#run-status", (element) => element.textContent);
}

// Clicks a download link and returns the bytes the browser saved under `name`.
async function download(browser, page, selector, name) {
  const folder = tempFolder("download");
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  await page.click(selector);
  const file = path.join(folder, name);
  for (let waited = 0; waited < 10000; waited += 50) {
    const names = fs.readdirSync(folder);
    if (names.includes(name) && !names.some((entry) => entry.endsWith(".crdownload"))) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await session.detach();
  const bytes = fs.readFileSync(file);
  fs.rmSync(folder, { recursive: true, force: true });
  return bytes;
}

// The report the program's page offers for download.
function downloadOut(browser, page) {
  return download(browser, page, "#download-out", "OUT");
}

module.exports = { exampleAnswers, exampleNames, nativeRun, nativeFirstScreen, cp866, openPage,
                   typeAnswers, screenText, runStatus, download, downloadOut, tempFolder, data,
                   examples, nativeBuild, sharedBrowserAndSite };
