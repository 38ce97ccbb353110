// Makes the one-file page: the page's style and scripts, with the program and its data
// files, inlined into index.html, so that the file works opened straight from disk.
"use strict";
const fs = require("fs");
const path = require("path");

const [site, target] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name), "utf8");
// A closing script tag inside a script would end it early.
const script = (name) => `<script>\n${read(name).replace(/<\/script/gi, "<\\/script")}\n</script>`;

let html = read("index.html");
const replaceOnce = (from, to) => {
  if (!html.includes(from)) throw new Error(`index.html lacks ${from}`);
  html = html.replace(from, () => to);
};
replaceOnce('<link rel="stylesheet" href="page.css">', `<style>\n${read("page.css")}\n</style>`);
replaceOnce('<script src="varmikon.js"></script>', script("varmikon.js"));
replaceOnce('<script src="page.js"></script>', script("page.js"));
fs.writeFileSync(target, html);
