// Makes a one-file page: every style sheet and script that the page (index.html unless
// another is named) names, the program with its data files among them, inlined, so that
// the file works opened straight from disk.
"use strict";
const fs = require("fs");
const path = require("path");

const [site, target, page = "index.html"] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name), "utf8");

let html = read(page);
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g,
                    (_, name) => `<style>\n${read(name)}\n</style>`);
// A closing script tag inside a script would end it early.
html = html.replace(/<script src="([^"]+)"><\/script>/g,
                    (_, name) => `<script>\n${read(name).replace(/<\/script/gi, "<\\/script")}\n</script>`);
if (/<script src=|<link rel="stylesheet"/.test(html)) throw new Error("a file was left out");
fs.writeFileSync(target, html);
