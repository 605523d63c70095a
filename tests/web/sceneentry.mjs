// The home screen, the map and room 8 as a player reaches them, with what the page's renderer recorded
// for each frame since each of them loaded (see window.tidyrooms.sceneFrames).
import { loadGame, seedStore, sleep, state, tapObject, waitForScene } from './support.mjs';

// A player who has opened room 8 and been through the first-play tutorial.
export async function seedRoom8(context) {
  await seedStore(context, JSON.stringify({ version: 1, ints: { TUTORIAL: 1, LastLevel: 8 }, strings: {} }));
}

async function framesOf(page, back = 0) {
  return page.evaluate((b) => window.tidyrooms.sceneFrames(b), back);
}

// Taps path and waits for the scene called scene; the frames the scene before it drew from the tap on
// (while the new one's pictures got ready) go into waits[name]. Only the scene's name is asked for while
// the frames are watched (the whole state is costly to build).
async function enter(t, path, scene, name, waits) {
  const tapped = await t.page.evaluate(() => window.tidyrooms.frameNo());
  await tapObject(t, path);
  await waitForScene(t.page, scene);
  waits[name] = (await framesOf(t.page, 1)).filter((f) => f.frame > tapped);
}

// query: the page's address after it (e.g. '?ads=off&prefetch=off'); settleMs: how long each scene is
// watched before the next is entered. Returns {scenes, waits}: {Home, Map, Room8} -> that scene's frames,
// and {Map, Room8} -> the frames from the tap that asked for it to its load.
export async function enterHomeMapRoom8(t, url, query = '?ads=off', settleMs = 1200) {
  const out = {};
  const waits = {};
  await loadGame(t.page, url, query);
  await waitForScene(t.page, 'Home');
  await sleep(settleMs);
  out.Home = await framesOf(t.page);
  await enter(t, 'Canvas/ButtonPlay', 'Map', 'Map', waits);
  await sleep(settleMs);
  out.Map = await framesOf(t.page);
  await enter(t, 'Canvas/Rooms/ButtonPlayRoom8', 'Room', 'Room8', waits);
  await sleep(settleMs);
  out.Room8 = await framesOf(t.page);
  const level = (await state(t.page)).statics.GameData.CurrentLevel;
  if (level !== 8) throw new Error(`room ${level} opened instead of room 8`);
  return { scenes: out, waits };
}
