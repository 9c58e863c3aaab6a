// WCAG's contrast between two colours, for text on its background and for pictures.

// The relative luminance of an 8-bit sRGB colour.
export function luminance([r, g, b]) {
  const linear = (v) => { const s = v / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

export function contrastOfLuminances(a, b) {
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

// A computed colour as the engines give it, rgb(r, g, b) or rgba(r, g, b, a): [r, g, b, a].
export function cssRgba(css) {
  const m = /^rgba?\((\d+), (\d+), (\d+)(?:, ([\d.]+))?\)$/.exec(css);
  if (!m) throw new Error(`not an rgb() colour: ${css}`);
  return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
}

// Text in one computed colour on a background in another. Text may be translucent (WebKit
// resolves ButtonText so), and is then seen blended with the background; the background
// must be opaque, since what lies under it is not known here.
export function textContrast(textCss, backgroundCss) {
  const [r, g, b, alpha] = cssRgba(textCss);
  const background = cssRgba(backgroundCss);
  if (background[3] !== 1) throw new Error(`a translucent background: ${backgroundCss}`);
  const seen = [r, g, b].map((v, i) => v * alpha + background[i] * (1 - alpha));
  return contrastOfLuminances(luminance(seen), luminance(background));
}
