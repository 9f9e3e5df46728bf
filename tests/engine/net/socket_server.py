"""A socket.io server on loopback for the socket session client's tests.

    socket_server.py PORT [CERT KEY]

PORT 0 picks a free port. Prints the port once it listens (over TLS when a certificate is given),
then serves until killed. The server pings every second and drops a client that stops answering.
Events it answers:
  echo ARGS...     acknowledges with ARGS, and emits "echoed" with them
  board N          acknowledges with nothing, then emits "board" N times with 1..N
  query            acknowledges with the connection's query string
  bad              sends a malformed packet, an oversized one, a deeply nested one, then "after"
"""
import asyncio
import ssl
import sys

import socketio
from aiohttp import web

sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=1,
                           max_http_buffer_size=1 << 24)
app = web.Application()
sio.attach(app)
queries = {}


@sio.event
async def connect(sid, environ, auth=None):
    queries[sid] = environ.get("QUERY_STRING", "")


@sio.event
async def echo(sid, *args):
    await sio.emit("echoed", list(args), to=sid)
    return args


@sio.event
async def board(sid, n):
    for i in range(1, n + 1):
        await sio.emit("board", {"row": i}, to=sid)
    return None


@sio.event
async def query(sid):
    return queries.get(sid, "")


@sio.event
async def bad(sid):
    eio = sio.manager.eio_sid_from_sid(sid, "/")
    await sio.eio.send(eio, '2["broken", {')
    await sio.eio.send(eio, '2["ghost"]extra')
    await sio.emit("big", "x" * (2 << 20), to=sid)
    nested = 1
    for _ in range(100):
        nested = [nested]
    await sio.emit("deep", nested, to=sid)
    await sio.emit("after", "still here", to=sid)


async def main():
    port = int(sys.argv[1])
    context = None
    if len(sys.argv) > 3:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", port, ssl_context=context, reuse_address=True)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
