"""An HTTPS server on loopback for the tests: web_server.py STATUS BODY.

Prints its port, appends each request to received.jsonl in the working folder, gives every request the same reply, and
ends when its standard input is closed. With status 0 it never replies.
"""

import json
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from certificate import make_certificate

status, reply = int(sys.argv[1]), sys.argv[2].encode()


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        body = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        with open("received.jsonl", "a", encoding="ascii") as file:
            print(json.dumps({"authorization": self.headers["Authorization"], "body": body}), file=file)
        if status == 0:
            threading.Event().wait()
        self.send_response(status)
        self.send_header("Content-Length", len(reply))
        self.end_headers()
        self.wfile.write(reply)


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.socket = make_certificate().wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_port, flush=True)
sys.stdin.read()
