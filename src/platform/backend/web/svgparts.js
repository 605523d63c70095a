// A large SVG cut into several smaller ones that, drawn one over the other in order, make the same
// picture: the browser parses each in a task of its own, and a slow phone took some 80 ms for the map's
// background in one. Every part keeps the root element and whatever the drawing refers to (definitions,
// gradients, clips); the drawn elements are shared out in order. A picture that cannot be cut safely (an
// element outside the definitions that something may refer to, a root that blends the whole, a style
// sheet, markup this reader does not follow) stays whole. Runs after tidyrooms.js (emcc --pre-js) and
// adds to TRWeb.
Object.assign(TRWeb, {
  // Top-level elements every part needs: they draw nothing themselves.
  kSharedTags: ['defs', 'linearGradient', 'radialGradient', 'filter', 'clipPath', 'mask', 'pattern', 'symbol', 'marker', 'title', 'desc', 'metadata'],
  // Root attributes that act on the picture as a whole, which parts drawn one by one would not.
  kWholeRootAttributes: /\s(opacity|filter|mask|clip-path|style|class)\s*=/,

  // text -> the parts' texts, each at most about maxBytes of drawn elements (at least one), or [text].
  svgParts: function (text, maxBytes) {
    var root = /<svg\b/.exec(text);
    var close = text.lastIndexOf('</svg>');
    if (!root || close < 0) return [text];
    var rootEnd = TRWeb.tagEnd(text, root.index);
    if (rootEnd < 0 || rootEnd > close || text[rootEnd - 1] === '/') return [text];
    var head = text.slice(0, rootEnd + 1);
    if (TRWeb.kWholeRootAttributes.test(head.slice(root.index))) return [text];
    // (a style sheet's rules may count an element's brothers and sisters, which parts would change)
    if (/<style\b/.test(text)) return [text];
    var children = TRWeb.topLevel(text, rootEnd + 1, close);
    if (!children) return [text];
    var shared = '', drawn = [];
    for (var i = 0; i < children.length; i++) {
      var c = children[i];
      if (TRWeb.kSharedTags.indexOf(c.tag) >= 0) shared += c.text;
      else if (/\sid\s*=/.test(c.text)) return [text];  // something may draw it by its name
      else drawn.push(c.text);
    }
    // Each element goes to the part its middle falls in, the drawn bytes shared out evenly.
    var total = drawn.reduce(function (n, d) {
      return n + d.length;
    }, 0);
    var count = Math.ceil(total / maxBytes), at = 0, parts = [];
    for (var j = 0; j < drawn.length; j++) {
      var k = Math.min(count - 1, Math.floor(((at + drawn[j].length / 2) * count) / total));
      parts[k] = (parts[k] || '') + drawn[j];
      at += drawn[j].length;
    }
    parts = parts.filter(Boolean);
    if (parts.length < 2) return [text];
    var tail = text.slice(close);
    return parts.map(function (p) {
      return head + shared + p + tail;
    });
  },

  // The index of the '>' that ends the tag opened at text[at], quotes respected; -1 if none.
  tagEnd: function (text, at) {
    var quote = '';
    for (var i = at + 1; i < text.length; i++) {
      var ch = text[i];
      if (quote) {
        if (ch === quote) quote = '';
      } else if (ch === '"' || ch === "'") {
        quote = ch;
      } else if (ch === '>') {
        return i;
      } else if (ch === '<') {
        return -1;
      }
    }
    return -1;
  },

  // The elements directly inside text[from, to) as {tag, text} (text with the white space before it),
  // or null when the markup is not the plain kind (unbalanced, text content, processing instructions).
  topLevel: function (text, from, to) {
    var out = [], depth = 0, start = from, tag = '';
    for (var i = from; i < to; ) {
      var lt = text.indexOf('<', i);
      if (lt < 0 || lt >= to) {
        if (text.slice(i, to).trim()) return null;
        break;
      }
      if (depth === 0 && text.slice(i, lt).trim()) return null;
      var end;
      if (text.startsWith('<!--', lt)) {
        end = text.indexOf('-->', lt + 4);
        if (end < 0 || end + 3 > to) return null;
        i = end + 3;
        continue;
      }
      if (text.startsWith('<![CDATA[', lt)) {
        end = text.indexOf(']]>', lt + 9);
        if (end < 0 || end + 3 > to || depth === 0) return null;
        i = end + 3;
        continue;
      }
      if (text[lt + 1] === '?' || text[lt + 1] === '!') return null;
      end = TRWeb.tagEnd(text, lt);
      if (end < 0 || end >= to) return null;
      if (text[lt + 1] === '/') {
        if (--depth < 0) return null;
      } else {
        if (depth === 0) {
          var name = /^<([A-Za-z][\w:.-]*)/.exec(text.slice(lt, lt + 64));
          if (!name) return null;
          tag = name[1];
        }
        if (text[end - 1] !== '/') depth++;
      }
      i = end + 1;
      if (depth === 0) {
        out.push({ tag: tag, text: text.slice(start, i) });
        start = i;
      }
    }
    return depth === 0 ? out : null;
  },
});
