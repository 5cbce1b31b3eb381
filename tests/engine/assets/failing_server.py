"""A content server that fails on purpose, for the download failure tests.

    python3 failing_server.py PORT FOLDER MODE[,MODE...]

Serves FOLDER on 127.0.0.1:PORT. The first GET of the n-th distinct path fails as the n-th MODE says:
"stall" sends the headers and four bytes, then nothing more; "silent" sends nothing at all; "close"
closes the connection without an answer. Every later GET of a path, and every path past the modes, is served normally. Each failure is
printed as "MODE PATH" on its own line, so a test can see it happened.
"""
import http.server
import os
import sys
import threading
import time

port, folder, modes = int(sys.argv[1]), sys.argv[2], sys.argv[3].split(",")
seen = []
lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)

    def do_GET(self):
        with lock:
            first = self.path not in seen
            if first:
                seen.append(self.path)
            mode = modes[len(seen) - 1] if first and len(seen) <= len(modes) else "serve"
        if mode == "serve":
            return super().do_GET()
        print(mode, self.path, flush=True)
        if mode == "close":
            self.close_connection = True
            return
        if mode == "silent":
            time.sleep(120)
            return
        path = os.path.join(folder, self.path.lstrip("/"))
        self.send_response(200)
        self.send_header("Content-Length", str(os.path.getsize(path)))
        self.end_headers()
        self.wfile.write(b"TBUN")
        self.wfile.flush()
        time.sleep(120)  # the client gives up long before; the test stops the server


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
server.daemon_threads = True
server.serve_forever()
