import { launch, phone, loadGame, waitForState, state, sleep, dragObject, screenOf } from './support.mjs';
const web = await launch();
const t = await phone(web.browser);
await loadGame(t.page, web.url, '?ads=off&scene=Room&room=1');
await waitForState(t.page, x => x.scene === 'Room', 'room');
await sleep(2600);
for (const target of ['A2', 'A1', 'A2']) {
  const p = 'BackgroundCanvas/ImageBG/Room1/' + target + '/Cobweb';
  console.log(target, await screenOf(t.page, p), await screenOf(t.page, 'Canvas/ToolHolder1/Tool01Mask/Duster'));
  await dragObject(t, 'Canvas/ToolHolder1/Tool01Mask/Duster', p);
  await sleep(300);
  await t.page.screenshot({ path: '/tmp/i14w/dbg-' + target + '.png' });
  await sleep(2400);
  const s = await state(t.page);
  console.log('completed', s.statics.GameData.CompletedTasks, s.statics.RoomScene.ToolActionsLeft, s.sounds.slice(-3));
}
await web.close();
