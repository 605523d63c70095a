// Benchmark: time from navigation to the web build's first drawn frame at a phone's viewport, and the
// bytes the page transferred, on localhost and over an emulated 4G link. Prints figures; asserts nothing.
// node tests/bench/web-first-frame.mjs [runs] [query]   (query e.g. '&workers=off')
import { launch, phone, waitForFirstFrame } from '../web/support.mjs';

const runs = Number(process.argv[2] || 5);
const query = process.argv[3] || '';
const links = [
  { name: 'localhost', conditions: null },
  // about what a phone gets on a good 4G link: 9 Mbit/s down, 70 ms round trip
  { name: '4G (9 Mbit/s, 70 ms)', conditions: { offline: false, latency: 70, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 } },
];

const web = await launch();
try {
  for (const link of links) {
    const firsts = [];
    let bytes = 0;
    for (let i = 0; i < runs; i++) {
      const t = await phone(web.browser);
      await t.cdp.send('Network.enable');
      await t.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      if (link.conditions) await t.cdp.send('Network.emulateNetworkConditions', link.conditions);
      // (counted through playwright, which also sees the requests of the page's workers: the code and the
      // packed assets come through them)
      const sizes = [];
      t.page.on('requestfinished', (r) => sizes.push(r.sizes().then((z) => z.responseBodySize + z.responseHeadersSize)));
      await t.page.goto(web.url + '?ads=off' + query, { waitUntil: 'commit' });
      await waitForFirstFrame(t.page, 120000);
      firsts.push(await t.page.evaluate(() => window.tidyrooms.firstFrameMs()));
      bytes = (await Promise.all(sizes)).reduce((a, b) => a + b, 0);
      await t.context.close();
    }
    firsts.sort((a, b) => a - b);
    const median = firsts[Math.floor(firsts.length / 2)];
    console.log(
      `first frame after navigation, ${link.name}: median ${median.toFixed(0)} ms ` +
        `(min ${firsts[0].toFixed(0)}, max ${firsts[firsts.length - 1].toFixed(0)}, ${runs} runs); ` +
        `transferred ${(bytes / 1e6).toFixed(2)} MB`
    );
  }
} finally {
  await web.close();
}
