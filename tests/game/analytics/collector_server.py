"""A tiny analytics collector for the tests: answers POST requests on 127.0.0.1:PORT.

Each request is appended to OUT as one line: the status it got, its Content-Type and its body.
The first FAIL_FIRST requests are refused with 503, so a test can watch the client retry.

    python3 collector_server.py PORT OUT FAIL_FIRST
"""
import http.server
import sys

port, out, fail_first = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
requests = 0


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        global requests
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        requests += 1
        status = 503 if requests <= fail_first else 200
        with open(out, "ab") as f:
            line = "%d %s " % (status, self.headers.get("Content-Type", ""))
            f.write(line.encode() + body + b"\n")
        self.send_response(status)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *args):
        pass


http.server.HTTPServer(("127.0.0.1", port), Handler).serve_forever()
