// How a player tidies a room: the same choices as the headless room tests make, played by touch.
import { dragObject, sleep, state, tapObject } from './support.mjs';

function has(o, component) {
  return o.components.includes(component);
}

function pieces(s) {
  return s.split(';').filter((p) => p.length);
}

function anchorFree(s, anchor) {
  return !s.objects.some((o) => o.path.startsWith(anchor + '/'));
}

function toolPath(s, slot) {
  const o = s.objects.find((x) => has(x, 'CleaningTool') && x.fields.CleaningTool.ToolNo === slot);
  return o ? o.path : '';
}

// One action as a player would choose it from what the room shows now, or null when none is left.
function nextAction(s, base) {
  const items = s.objects.filter(
    (o) =>
      has(o, 'Item') &&
      o.active &&
      o.path.startsWith(base) &&
      o.fields.Item.enabled &&
      !o.fields.Item.bTaskCompleted
  );
  // Things that go somewhere come first: holders only open once they are full.
  const rank = (o) => (['changeSprite', 'eraseSprite'].includes(o.fields.Item.itemActionType) ? 1 : 0);
  items.sort((a, b) => rank(a) - rank(b));
  for (const o of items) {
    const f = o.fields.Item;
    const type = f.itemActionType;
    if (type === 'move' || type === 'moveAndChangeSprite') {
      const targets = [f.EndPosition, ...(f.alternativeEndPositions || [])].filter((t) => t);
      const free = targets.find((t) => anchorFree(s, t));
      if (free) return { kind: 'drag', from: o.path, to: free, wait: 600 };
    } else if (type === 'dispose') {
      return { kind: 'drag', from: o.path, to: base + 'Trash', wait: 700 };
    } else if (type === 'clean') {
      return { kind: 'drag', from: toolPath(s, o.layer.charCodeAt(4) - 48), to: o.path, wait: 2600 };
    } else if (type === 'rotate') {
      return { kind: 'tap', at: o.path, wait: 600 };
    } else if (type === 'changeSprite' || type === 'eraseSprite') {
      if (pieces(f.ContainingItemsList).length !== pieces(f.DepnedentItemsList).length) continue;
      return { kind: 'tap', at: o.path, wait: 1900 };
    }
  }
  return null;
}

// Plays room n to its end, one action at a time, each chosen from a fresh state.
export async function playRoom(t, room, log = () => {}) {
  for (let n = 0; n < 200; n++) {
    const s = await state(t.page);
    const gd = s.statics.GameData;
    if (gd.CompletedTasks === gd.TotalTasks) return s;
    const a = nextAction(s, `BackgroundCanvas/ImageBG/Room${room}/`);
    log(a, gd.CompletedTasks, s);
    if (!a) return s;
    if (a.kind === 'drag') await dragObject(t, a.from, a.to);
    else await tapObject(t, a.at);
    await sleep(a.wait);
  }
  return state(t.page);
}

