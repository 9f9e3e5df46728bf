"""An HTTPS log server on loopback for the log client's tests.

    log_server.py CERT KEY MODE RECORD_FILE

Prints "HTTPS_PORT HTTP_PORT" once it listens, then serves until killed. Every request's path
and query is appended to RECORD_FILE, one a line, as it arrives. Session starts answer with a
session id, log requests with status 0, except as MODE says:
  ok             as above
  redirect       a session start under /log/v1 redirects to /v2 on the same server
  redirect-loop  every session start redirects one level deeper
  redirect-down  a session start redirects to the plain HTTP server
  fail-log       log requests answer 500
  disable        log requests answer status 2
  garbage        session starts answer with text that is not JSON, then deeply nested JSON,
                 then a session id of the wrong type, in turn
"""
import http.server
import json
import ssl
import sys
import threading


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, code, obj):
        body = json.dumps(obj).encode()
        self.send_response(code)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with self.server.lock:
            with open(self.server.record, "a") as f:
                f.write(self.path + "\n")
        mode, path = self.server.mode, self.path.split("?")[0]
        here = "https://127.0.0.1:%d" % self.server.secure_port
        if "/session_start/" in path:
            if mode == "redirect" and path.startswith("/log/v1/"):
                return self.reply(200, {"status": 1, "baseUrl": here + "/v2"})
            if mode == "redirect-loop":
                depth = path.count("/deeper")
                return self.reply(200, {"status": 1, "baseUrl": here + "/log" + "/deeper" * (depth + 1)})
            if mode == "garbage":
                self.server.garbage += 1
                turn = self.server.garbage % 3
                body = [b"{not json", b"[" * 200 + b"]" * 200, b'{"status":0,"sessionId":5}'][turn - 1]
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                return self.wfile.write(body)
            if mode == "redirect-down":
                return self.reply(200, {"status": 1, "baseUrl": "http://127.0.0.1:%d/v2" % self.server.plain_port})
            return self.reply(200, {"status": 0, "sessionId": "s-1"})
        if "/log/" in path and path.count("/") >= 5:
            if mode == "fail-log":
                return self.reply(500, {})
            if mode == "disable":
                return self.reply(200, {"status": 2})
            return self.reply(200, {"status": 0})
        self.reply(404, {})


def main():
    cert, key, mode, record = sys.argv[1:5]
    secure = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    for s in (secure, plain):
        s.daemon_threads = True
        s.mode, s.record, s.lock, s.garbage = mode, record, threading.Lock(), 0
        s.secure_port, s.plain_port = secure.server_address[1], plain.server_address[1]
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    print(secure.server_address[1], plain.server_address[1], flush=True)
    secure.serve_forever()


main()
