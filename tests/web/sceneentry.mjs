// The home screen, the map and room 8 as a player reaches them, with what the page's renderer recorded
// for each frame since each of them loaded (see window.tidyrooms.sceneFrames).
import { loadGame, seedStore, sleep, tapObject, waitForState } from './support.mjs';

// A player who has opened room 8 and been through the first-play tutorial.
export async function seedRoom8(context) {
  await seedStore(context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1, LastLevel: 8 }, strings: {} }));
}

async function framesOf(page) {
  return page.evaluate(() => window.tidyrooms.sceneFrames());
}

// query: the page's address after it (e.g. '?ads=off&prefetch=off'); settleMs: how long each scene is
// watched before the next is entered. Returns {Home, Map, Room8} -> that scene's frames.
export async function enterHomeMapRoom8(t, url, query = '?ads=off', settleMs = 1200) {
  const out = {};
  await loadGame(t.page, url, query);
  await waitForState(t.page, (x) => x.scene === 'Home', 'the home screen');
  await sleep(settleMs);
  out.Home = await framesOf(t.page);
  await tapObject(t, 'Canvas/ButtonPlay');
  await waitForState(t.page, (x) => x.scene === 'Map', 'the map');
  await sleep(settleMs);
  out.Map = await framesOf(t.page);
  await tapObject(t, 'Canvas/Rooms/ButtonPlayRoom8');
  await waitForState(t.page, (x) => x.scene === 'Room' && x.statics.GameData.CurrentLevel === 8, 'room 8');
  await sleep(settleMs);
  out.Room8 = await framesOf(t.page);
  return out;
}
