import { playRoom } from './roomplay.mjs';
import { launch, phone, loadGame, waitForState, state, sleep, dragObject, tapObject, screenOf, object } from './support.mjs';
const web = await launch();
const t = await phone(web.browser);

await loadGame(t.page, web.url, '?ads=off&scene=Room&room=1');
let s = await waitForState(t.page, x => x.scene === 'Room', 'room');
await sleep(2600);
s = await state(t.page);
const sock = s.objects.find(o => o.path.endsWith('/Sock1'));
console.log(sock.path, JSON.stringify(sock.fields.Item).slice(0, 400));
console.log(await screenOf(t.page, sock.path), await screenOf(t.page, sock.fields.Item.EndPosition));
await dragObject(t, sock.path, sock.fields.Item.EndPosition);
await sleep(800);
s = await state(t.page);
console.log('completed', s.statics.GameData.CompletedTasks, s.log.slice(-5));
await t.page.screenshot({ path: '/tmp/i14w/dbg.png' });
let cnt=0;
const end = await playRoom(t, 1, (a, n, s) => { console.log(n, JSON.stringify(a)); if (a && a.from && a.from.includes('Duster') && ++cnt > 1) { const o = s.objects.find(x => x.path === a.from); console.log(JSON.stringify(o.fields), JSON.stringify(s.statics.CleaningTool), JSON.stringify(s.statics.RoomScene)); if (cnt > 3) process.exit(0);} });

console.log('end', end.statics.GameData.CompletedTasks, end.statics.GameData.TotalTasks);
await web.close();
