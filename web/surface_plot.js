// The plot under the report: the inner-surface temperature against the insulation thickness,
// drawn from the report's own surface-table rows so that it always agrees with OUT.
"use strict";

(() => {
  const Varmikon = (window.Varmikon = window.Varmikon || {});
  const SVG = "http://www.w3.org/2000/svg";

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

  Varmikon.surfacePlot = surfacePlot;
})();
