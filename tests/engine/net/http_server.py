"""A small HTTPS and HTTP server on loopback for the HTTP client's tests.

Prints "HTTPS_PORT HTTP_PORT" once both listen, then serves until killed:
  /ok            200 "hello"
  /hop/N         a redirect to /hop/N-1 on the same server; /hop/0 answers like /ok
  /down          a redirect from the HTTPS server to the HTTP one
  /elsewhere     a redirect to a file: address
  /hang          never answers
"""
import http.server
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def redirect(self, where):
        self.send_response(302)
        self.send_header("Location", where)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path = self.path.split("?")[0]
        if path == "/ok" or path == "/hop/0":
            body = b"hello"
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif path.startswith("/hop/"):
            self.redirect("/hop/%d" % (int(path[5:]) - 1))
        elif path == "/down":
            self.redirect("http://127.0.0.1:%d/ok" % self.server.plain_port)
        elif path == "/elsewhere":
            self.redirect("file:///etc/hostname")
        elif path == "/hang":
            time.sleep(3600)
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()


def main():
    cert, key = sys.argv[1], sys.argv[2]
    secure = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    secure.daemon_threads = plain.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    secure.plain_port = plain.plain_port = plain.server_address[1]
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    print(secure.server_address[1], plain.server_address[1], flush=True)
    secure.serve_forever()


main()
