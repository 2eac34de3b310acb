#!/usr/bin/python3
"""Small HTTPS server on 127.0.0.1 for the update-check tests.

Arguments: certificate, key, port file. Paths:
  /v/<version>/...      200 with a version file naming <version>
  /umleitung/...        302 to a version file
  /fehlt/...            404 whose body looks like a version file
  /stockt/...           sends nothing for a long time
  /riesig/...           200 with a version file followed by 8 MiB
"""
import http.server
import ssl
import sys
import time


class Antwort(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def senden(self, status, body, kopf=None):
        self.send_response(status)
        for k, v in (kopf or {}).items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        teile = self.path.split("/")
        art = teile[1] if len(teile) > 1 else ""
        datei = b"[Ordvane]\r\nVersion=9.9.9.9\r\n"
        if art == "v":
            self.senden(200, ("[Ordvane]\r\nVersion=%s\r\n" % teile[2]).encode())
        elif art == "umleitung":
            self.senden(302, datei, {"Location": "/v/9.9.9.9/Ordvane/Ordvane.ver"})
        elif art == "fehlt":
            self.senden(404, datei)
        elif art == "stockt":
            time.sleep(60)
        elif art == "riesig":
            self.senden(200, datei + b"x" * (8 << 20))
        else:
            self.senden(404, b"")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # failed handshakes are what some tests want


def main():
    server = Server(("127.0.0.1", 0), Antwort)
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    with open(sys.argv[3] + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.rename(sys.argv[3] + ".tmp", sys.argv[3])
    server.serve_forever()


if __name__ == "__main__":
    main()
