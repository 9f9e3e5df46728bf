"""A session server on loopback for the session client's tests.

    session_server.py PORT RECORD_FILE

PORT 0 picks a free port. Prints the port once it listens, then serves until killed. Every event
a client sends is appended to RECORD_FILE as one JSON line [event, data]. It answers:
  init_session   init_session with a token (tok-N, N counting the sessions of this process)
                 and a user record
  game_session   game_session with the id gs-1
  leader_board   leader_board with rows 1..to
  user_info      user_info for the user asked (or "me")
  my_rank        a malformed my_rank (userInfos is not a list), then rank_notify
"""
import asyncio
import json
import sys

import socketio
from aiohttp import web

sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=1)
app = web.Application()
sio.attach(app)
sessions = 0


def user(uid, rank):
    return {"id": uid, "rank": rank, "country": "VN", "properties": {"level": str(rank * 3)}}


def record(event, data):
    with open(sys.argv[2], "a") as f:
        f.write(json.dumps([event, data]) + "\n")


@sio.on("*")
async def any_event(event, sid, data=None):
    record(event, data)
    global sessions
    if event == "init_session":
        sessions += 1
        await sio.emit("init_session", {"accessToken": "tok-%d" % sessions,
                                        "userInfo": user("me", 7)}, to=sid)
    elif event == "game_session":
        await sio.emit("game_session", {"id": "gs-1"}, to=sid)
    elif event == "leader_board":
        rows = [user("u%d" % i, i) for i in range(1, data["to"] + 1)]
        await sio.emit("leader_board", {"userInfos": rows,
                                        "leaderBoardId": data["leaderBoardId"]}, to=sid)
    elif event == "user_info":
        uid = data.get("userId") or "me"
        await sio.emit("user_info", {"userInfo": user(uid, 2), "userId": uid}, to=sid)
    elif event == "my_rank":
        await sio.emit("my_rank", {"userInfos": "not a list", "leaderBoardId": 1}, to=sid)
        await sio.emit("rank_notify", {"rankBelowFrom": 3, "leaderBoardId": 1}, to=sid)


async def main():
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", int(sys.argv[1]), reuse_address=True)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
