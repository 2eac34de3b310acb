#!/usr/bin/python3
"""Small HTTPS server on the loopback addresses (127.0.0.1, and ::1 on the same port where the machine
has it, so that the name localhost reaches it whichever address it resolves to first) for the
update-check and updater tests.

Arguments: certificate, key, port file, and optionally a folder (the tree) and a request log.
Paths:
  /v/<version>/...      200 with a version file naming <version>
  /umleitung/...        302 to a version file
  /fehlt/...            404 whose body looks like a version file
  /stockt/...           sends nothing for a long time
  /riesig/...           200 with a version file followed by 8 MiB
  /baum/<path>          the file <tree>/<path> (percent-decoded, never outside the tree), or 404.
                        A file <tree>/<path>.skript scripts the answers: its n-th line answers the
                        n-th request of that path (the last line answers all later ones):
                          datei          200 with the file and its Content-Length
                          ohnelaenge     200 with the file, no Content-Length, connection closed
                          status <n>     status n with a short body (302 and 301 point elsewhere)
                          stockt         nothing for a long time
                          abbruch        the full Content-Length, half the file, connection dropped
                          laenge <n>     Content-Length n, then the file, connection closed
                          langsam        200 with the file sent in small pieces with pauses
Every request is appended to the request log as "<raw path>\t<User-Agent>\t<connection>" before it is
answered; <connection> tells the connections apart (the client's port).
"""
import http.server
import os
import socket
import ssl
import sys
import threading
import time
import urllib.parse

BAUM = None
WURZEL = None
PROTOKOLL = None
PROTOKOLL_DATEI = None
ZAEHLER = {}
SPERRE = threading.Lock()


class Antwort(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Head and body go out at once, as a real server sends them: with Nagle's algorithm the body of
    # every answer on a kept connection would wait for the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def senden(self, status, body, kopf=None):
        self.send_response(status)
        for k, v in (kopf or {}).items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def protokollieren(self):
        if not PROTOKOLL_DATEI:
            return
        with SPERRE:
            PROTOKOLL_DATEI.write("%s\t%s\t%s\n" % (self.path, self.headers.get("User-Agent", ""), self.client_address[1]))
            PROTOKOLL_DATEI.flush()

    def schliessen(self):
        self.close_connection = True
        try:
            self.wfile.flush()
            self.connection.shutdown(2)
        except OSError:
            pass

    def baum(self, rest):
        relativ = urllib.parse.unquote(rest, encoding="utf-8", errors="strict")
        wurzel = WURZEL
        pfad = os.path.realpath(os.path.join(wurzel, relativ))
        if not pfad.startswith(wurzel + os.sep):
            self.senden(404, b"")
            return
        schritt = ["datei"]
        if os.path.isfile(pfad + ".skript"):
            with open(pfad + ".skript", encoding="utf-8") as f:
                zeilen = [z.strip() for z in f if z.strip()]
            with SPERRE:
                n = ZAEHLER.get(pfad, 0)
                ZAEHLER[pfad] = n + 1
            if zeilen:
                schritt = zeilen[min(n, len(zeilen) - 1)].split()
        art = schritt[0]
        if art == "status":
            code = int(schritt[1])
            kopf = {"Location": "/baum/umgeleitet"} if code in (301, 302, 303, 307, 308) else None
            self.senden(code, b"Antwort %d\r\n" % code, kopf)
            return
        if art == "stockt":
            time.sleep(60)
            return
        if not os.path.isfile(pfad):
            self.senden(404, b"")
            return
        with open(pfad, "rb") as f:
            inhalt = f.read()
        if art == "datei":
            self.senden(200, inhalt)
        elif art == "ohnelaenge":
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(inhalt)
            self.schliessen()
        elif art == "abbruch":
            self.send_response(200)
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt[: len(inhalt) // 2])
            self.schliessen()
        elif art == "laenge":
            self.send_response(200)
            self.send_header("Content-Length", schritt[1])
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(inhalt)
            self.schliessen()
        elif art == "langsam":
            self.send_response(200)
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            for i in range(0, len(inhalt), 16384):
                self.wfile.write(inhalt[i : i + 16384])
                self.wfile.flush()
                time.sleep(0.01)
        else:
            self.senden(500, b"unknown script step")

    def do_GET(self):
        self.protokollieren()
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
        elif art == "baum" and BAUM:
            self.baum(self.path[len("/baum/"):])
        else:
            self.senden(404, b"")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # failed handshakes and dropped connections are what some tests want


class Server6(Server):
    address_family = socket.AF_INET6


def main():
    global BAUM, WURZEL, PROTOKOLL, PROTOKOLL_DATEI
    if len(sys.argv) > 4:
        BAUM = sys.argv[4]
        WURZEL = os.path.realpath(BAUM)
    if len(sys.argv) > 5:
        PROTOKOLL = sys.argv[5]
        # Kept open: every request is appended and flushed before it is answered.
        PROTOKOLL_DATEI = open(PROTOKOLL, "a", encoding="utf-8", errors="replace")
    server = Server(("127.0.0.1", 0), Antwort)
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(sys.argv[1], sys.argv[2])
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    try:
        server6 = Server6(("::1", server.server_address[1]), Antwort)
        server6.socket = kontext.wrap_socket(server6.socket, server_side=True)
        threading.Thread(target=server6.serve_forever, daemon=True).start()
    except OSError:
        pass  # no IPv6 loopback here: localhost is 127.0.0.1 alone
    with open(sys.argv[3] + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(sys.argv[3] + ".tmp", sys.argv[3])
    server.serve_forever()


if __name__ == "__main__":
    main()
