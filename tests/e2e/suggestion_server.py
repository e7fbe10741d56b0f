"""A suggestion service on a loopback port for the program under test: it answers each
request in the OpenSearch shape, after a delay the test sets, and records what it got."""
import json
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class SuggestionServer:
    def __init__(self):
        self.requests = []  # (query, user agent), in order
        self.delay = 0.0
        self._lock = threading.Lock()
        owner = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query).get("q", [""])[0]
                with owner._lock:
                    owner.requests.append((query, self.headers.get("User-Agent", "")))
                    delay = owner.delay
                time.sleep(delay)
                body = json.dumps([query, [query + " one", query + " two"]]).encode()
                try:
                    self.send_response(200)
                    self.send_header("Content-Type", "application/x-suggestions+json")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                except OSError:
                    pass  # the program gave up on this one

            def log_message(self, *args):
                pass

        self._server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._server.daemon_threads = True
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def queries(self):
        with self._lock:
            return [query for query, _ in self.requests]

    def close(self):
        self._server.shutdown()
        self._server.server_close()
