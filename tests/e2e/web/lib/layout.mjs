// The DPI rule as the class library applies it, and what the page drew, read in the page.

// Rounds half away from zero, and gives -1 past the int range, as classlib's MulDiv does.
export function mulDiv(a, b, c) {
  if (c === 0) return -1;
  const n = BigInt(a) * BigInt(b);
  const d = BigInt(Math.abs(c));
  const abs = (v) => (v < 0n ? -v : v);
  const q = (abs(n) + d / 2n) / d;
  if (q > 2147483647n) return -1;
  return Number((n < 0n) !== (c < 0) ? -q : q);
}

// The font's pixel height on a screen of ppi (the page's 96, or a touch screen's 144), and
// each button's bounds for a line of textHeight pixels.
export function expectedBounds(layout, textHeight, ppi = 96) {
  const fontPx = -mulDiv(layout.design_font_height, ppi, layout.design_ppi);
  const scale = (r) => (textHeight === layout.design_text_height ? r
    : r.map((v) => mulDiv(v, textHeight, layout.design_text_height)));
  const bounds = Object.fromEntries(Object.entries(layout.button_bounds).map(([n, r]) => [n, scale(r)]));
  return { fontPx, bounds };
}

// Reads the window and its buttons, and measures one line in the buttons' own font.
export function measuredLayout(page, names) {
  return page.evaluate((names) => {
    const form = document.querySelector('section.form');
    const client = form.querySelector('.client');
    const origin = client.getBoundingClientRect();
    const buttons = names.map((name) => {
      const b = client.querySelector(`[data-name="${name}"]`);
      const r = b.getBoundingClientRect();
      return { name, caption: b.textContent,
               bounds: [r.left - origin.left - client.clientLeft, r.top - origin.top - client.clientTop,
                        r.width, r.height].map((v) => Math.round(v)) };
    });
    const font = getComputedStyle(client.querySelector('.control'));
    const probe = document.createElement('span');
    probe.textContent = 'Wg';
    probe.style.fontFamily = font.fontFamily;
    probe.style.fontSize = font.fontSize;
    probe.style.fontWeight = font.fontWeight;
    probe.style.fontStyle = font.fontStyle;
    probe.style.lineHeight = 'normal';
    probe.style.position = 'absolute';
    probe.style.whiteSpace = 'nowrap';
    probe.style.visibility = 'hidden';
    document.body.append(probe);
    const textHeight = Math.round(probe.getBoundingClientRect().height);
    probe.remove();
    const outer = form.getBoundingClientRect();
    const rect = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    return {
      viewport: { width: innerWidth, height: innerHeight, scrollWidth: document.documentElement.scrollWidth },
      form: rect(form),
      client: rect(client),
      close: rect(form.querySelector('.close-box')),
      legend: rect(document.getElementById('legend')),
      // Captions wider than their button's room, which the engine clips.
      cut: names.filter((name) => {
        const b = client.querySelector(`[data-name="${name}"]`);
        return b.scrollWidth > b.clientWidth;
      }),
      buttonRects: names.map((name) => rect(client.querySelector(`[data-name="${name}"]`))),
      lang: document.documentElement.lang,
      title: document.title,
      caption: form.querySelector('.caption-bar .caption')?.textContent,
      closeName: form.querySelector('.caption-bar .close-box')?.getAttribute('aria-label'),
      outer: [outer.width, outer.height],
      fontPx: parseFloat(font.fontSize),
      textHeight,
      buttons,
      favicon: document.querySelector('link[rel~="icon"]')?.href ?? null,
    };
  }, names);
}
