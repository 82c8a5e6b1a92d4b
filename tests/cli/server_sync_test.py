#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The birthdays through a real CalDAV/CardDAV server, as the README and the manual page set it up:
# Radicale on 127.0.0.1 at a free port with its storage in a temporary folder and a test user,
# vdirsyncer with the example configuration (only the server's address put in) and a home folder
# of its own, and the commands of the example service in their order. Read back from the server
# with CalDAV queries: every person once, on the right day in a common and a leap year (29 February
# and people without a year among them); after a changed date and a deleted person, the change and
# the deletion and nothing doubled; contacts put on the server's address book are added by
# --import-vdir once. The server is stopped by its process id however the test ends. Nothing here
# reaches anything but 127.0.0.1.
#   server_sync_test.py PROGRAM EXAMPLES_FOLDER
import base64
import datetime
import http.client
import os
import shlex
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

import icalendar
from dateutil import rrule

PROGRAM, EXAMPLES = sys.argv[1], sys.argv[2]
HOST = "127.0.0.1"
USER, PASSWORD = "alice", "birthday secret"
YEARS = (2027, 2028)  # a common year and a leap year

# The register: name, day, month, year text; a person without a year has the year text "" (the
# record "name#day month #").
PEOPLE = [
    ("New Year", 1, 1, "1950"),
    ("Ada Lovelace", 10, 12, "1815"),
    ("Leap Day", 29, 2, "1960"),
    ("Leap Again", 29, 2, "1988"),
    ("Feb Last", 28, 2, "1970"),
    ("March First", 1, 3, "1999"),
    ("Last Day", 31, 12, "1999"),
    ("Åse Ødegård", 17, 5, "1984"),
    ("Per Olsen, junior", 7, 3, "1962"),
    ("Before Gregory", 15, 6, "1500"),
    ("No Year", 16, 5, ""),
    ("Leap No Year", 29, 2, ""),
]
PEOPLE += [(f"Person {n:02}", 1 + (n * 7) % 28, 1 + n % 12, str(1940 + n)) for n in range(18)]
CHANGED, NEW_DAY = "Per Olsen, junior", (8, 3)  # his date is corrected after the first sync
DELETED = "Feb Last"
CONTACTS = [  # vCards put on the server's address book
    ("card-1", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-1\r\nFN:Kari Nordmann\r\n"
               "N:Nordmann;Kari;;;\r\nBDAY:1975-04-30\r\nEND:VCARD\r\n",
     ("Kari Nordmann", 30, 4, "1975")),
    ("card-2", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:card-2\r\nFN:Øystein Ærø\r\n"
               "BDAY:20000229\r\nEND:VCARD\r\n", ("Øystein Ærø", 29, 2, "2000")),
    ("card-3", "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:card-3\r\nFN:Ola Hansen\r\n"
               "BDAY:--1102\r\nEND:VCARD\r\n", ("Ola Hansen", 2, 11, "")),
]

failures = []


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    failures.append(text)


def expected_day(day, month, year):
    """The day a birthday falls on in `year`: 29 February on 1 March in common years."""
    if (day, month) == (29, 2) and year % 4 != 0:
        return datetime.date(year, 3, 1)
    return datetime.date(year, month, day)


def record(name, day, month, year):
    return f"{name}#{day} {month} {year}#"


def write_register(path, people):
    # Windows-1252, as the registers of older copies of the program.
    with open(path, "wb") as out:
        for person in people:
            out.write(("1001:" + record(*person) + "\r\n").encode("cp1252"))


def free_port():
    with socket.socket() as probe:
        probe.bind((HOST, 0))
        return probe.getsockname()[1]


class Dav:
    """A CalDAV/CardDAV client of its own over http.client, which reads no proxy settings."""

    def __init__(self, port):
        self.port = port
        token = base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()
        self.auth = {"Authorization": "Basic " + token}

    def request(self, method, path, body=b"", headers=None):
        connection = http.client.HTTPConnection(HOST, self.port, timeout=30)
        try:
            connection.request(method, path, body, {**self.auth, **(headers or {})})
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()

    def events(self, start=None, end=None):
        """SUMMARY to a list of the VEVENTs the calendar-query finds, in a time range if given."""
        time_range = ""
        if start:
            time_range = f'<C:time-range start="{start:%Y%m%d}T000000Z" end="{end:%Y%m%d}T000000Z"/>'
        query = ('<?xml version="1.0" encoding="utf-8"?>'
                 '<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">'
                 '<D:prop><C:calendar-data/></D:prop><C:filter><C:comp-filter name="VCALENDAR">'
                 f'<C:comp-filter name="VEVENT">{time_range}</C:comp-filter></C:comp-filter>'
                 '</C:filter></C:calendar-query>')
        status, body = self.request("REPORT", f"/{USER}/birthdays/", query.encode(),
                                    {"Depth": "1", "Content-Type": "application/xml"})
        if status != 207:
            raise RuntimeError(f"REPORT answered {status}: {body[:300]!r}")
        found = {}
        for data in ElementTree.fromstring(body).iter("{urn:ietf:params:xml:ns:caldav}calendar-data"):
            for event in icalendar.Calendar.from_ical(data.text).walk("VEVENT"):
                found.setdefault(str(event["SUMMARY"]), []).append(event)
        return found


def occurrences(event):
    """The days of the event in YEARS, its recurrence expanded."""
    start = event["DTSTART"].dt
    rule = rrule.rrulestr(event["RRULE"].to_ical().decode(),
                          dtstart=datetime.datetime(start.year, start.month, start.day))
    return [d.date() for d in rule.between(datetime.datetime(YEARS[0], 1, 1),
                                           datetime.datetime(YEARS[-1], 12, 31), inc=True)]


def check_server(dav, people, when):
    """Every person once on the server, on the right day in each year, and nobody else."""
    found = dav.events()
    names = [name for name, _, _, _ in people]
    if sorted(found) != sorted(names):
        fail(f"{when}: the server has {sorted(found)}, not {sorted(names)}")
    for name, day, month, _ in people:
        events = found.get(name, [])
        if len(events) != 1:
            fail(f"{when}: {name} is on the server {len(events)} times")
            continue
        wanted = [expected_day(day, month, year) for year in YEARS]
        if occurrences(events[0]) != wanted:
            fail(f"{when}: {name} falls on {occurrences(events[0])}, not {wanted}")
    # The server's own reading of each event: a time-range query for every day with a birthday.
    days = {}
    for name, day, month, _ in people:
        for year in YEARS:
            days.setdefault(expected_day(day, month, year), set()).add(name)
    for day, wanted in sorted(days.items()):
        on_day = set(dav.events(day, day + datetime.timedelta(days=1)))
        if on_day != wanted:
            fail(f"{when}: on {day} the server finds {sorted(on_day)}, not {sorted(wanted)}")


def run(command, env, expect_out=None):
    result = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, timeout=300)
    if result.returncode != 0:
        raise RuntimeError(f"{shlex.join(command)} exited with {result.returncode}:\n"
                           f"{result.stdout}{result.stderr}")
    if expect_out is not None and result.stdout != expect_out:
        fail(f"{shlex.join(command)} printed {result.stdout!r}, not {expect_out!r}")
    return result


def service_commands(home):
    """The ExecStart lines of the example service, with the home folder and the built program."""
    commands = []
    with open(os.path.join(EXAMPLES, "jubelio-sync.service"), encoding="utf-8") as unit:
        for line in unit:
            if line.startswith("ExecStart="):
                words = shlex.split(line[len("ExecStart="):].replace("%h", home))
                commands.append([PROGRAM if words[0] == "jubelio" else words[0]] + words[1:])
    return commands


def file_identities(folder):
    return {name: (os.stat(os.path.join(folder, name)).st_ino,
                   os.stat(os.path.join(folder, name)).st_mtime_ns)
            for name in os.listdir(folder)}


def sync_actions(output):
    return [line for line in output.splitlines()
            if line.startswith(("Copying (uploading)", "Copying (updating)", "Deleting"))]


def main(scratch):
    home = os.path.join(scratch, "home")
    env = {key: value for key, value in os.environ.items()
           if not key.lower().endswith("_proxy") and not key.startswith(("XDG_", "JUBELIO_"))
           and key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(HOME=home, TZ="UTC", no_proxy="*")

    # The server, with the calendar and the address book the user creates in its web page.
    port = free_port()
    server_dir = os.path.join(scratch, "radicale")
    os.makedirs(server_dir)
    with open(os.path.join(server_dir, "users"), "w", encoding="utf-8") as users:
        users.write(f"{USER}:{PASSWORD}\n")
    with open(os.path.join(server_dir, "config"), "w", encoding="utf-8") as config:
        config.write(f"[server]\nhosts = {HOST}:{port}\n"
                     f"[auth]\ntype = htpasswd\nhtpasswd_filename = {server_dir}/users\n"
                     "htpasswd_encryption = plain\n"
                     "[rights]\ntype = owner_only\n"
                     f"[storage]\nfilesystem_folder = {server_dir}/collections\n"
                     "[web]\ntype = none\n[logging]\nlevel = warning\n")
    log = open(os.path.join(server_dir, "log"), "w", encoding="utf-8")
    server = subprocess.Popen(["radicale", "--config", os.path.join(server_dir, "config")],
                              stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              env=env)
    try:
        deadline = time.monotonic() + 60
        while True:
            if server.poll() is not None:
                raise RuntimeError("radicale ended: " + open(log.name, encoding="utf-8").read())
            try:
                socket.create_connection((HOST, port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise RuntimeError("radicale does not answer on port %d" % port)
                time.sleep(0.2)
        dav = Dav(port)
        for method, path, body in [
                ("MKCALENDAR", f"/{USER}/birthdays/", b""),
                ("MKCOL", f"/{USER}/contacts/",
                 b'<?xml version="1.0"?><D:mkcol xmlns:D="DAV:" '
                 b'xmlns:CR="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype>'
                 b'<D:collection/><CR:addressbook/></D:resourcetype></D:prop></D:set></D:mkcol>')]:
            status, answer = dav.request(method, path, body, {"Content-Type": "application/xml"})
            if status != 201:
                raise RuntimeError(f"{method} {path} answered {status}: {answer[:300]!r}")
        sync_with_server(dav, home, env)
    finally:
        os.kill(server.pid, signal.SIGTERM)
        try:
            server.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.kill(server.pid, signal.SIGKILL)
            server.wait()
        log.close()


def sync_with_server(dav, home, env):
    # vdirsyncer as the README sets it up: the example with the server's address put in, the
    # password in its file, the two folders, and discover once.
    with open(os.path.join(EXAMPLES, "vdirsyncer-config"), encoding="utf-8") as example:
        config = example.read()
    # Both of its urls, and no other, name the example's server, so that putting in the test's
    # address leaves no other server in the configuration.
    example_url = 'url = "https://dav.example.org/'
    urls = [line for line in config.splitlines() if line.startswith("url")]
    if config.count(example_url) != 2 or len(urls) != 2 or \
            not all(url.startswith(example_url) for url in urls):
        raise RuntimeError("the example configuration does not name the server in its two urls: "
                           + str(urls))
    config = config.replace("https://dav.example.org/", f"http://{HOST}:{dav.port}/")
    vdirsyncer_config = os.path.join(home, ".config", "vdirsyncer")
    os.makedirs(vdirsyncer_config)
    with open(os.path.join(vdirsyncer_config, "config"), "w", encoding="utf-8") as out:
        out.write(config)
    with open(os.path.join(vdirsyncer_config, "password"), "w", encoding="utf-8") as out:
        out.write(PASSWORD + "\n")
    os.chmod(os.path.join(vdirsyncer_config, "password"), 0o600)
    shared = os.path.join(home, ".local", "share")
    calendar = os.path.join(shared, "vdirsyncer", "birthdays")
    contacts = os.path.join(shared, "vdirsyncer", "contacts")
    os.makedirs(calendar)
    os.makedirs(contacts)
    run(["vdirsyncer", "discover"], env)

    commands = service_commands(home)
    if [c[0] for c in commands] != [PROGRAM, PROGRAM, "vdirsyncer"] or \
            "--import-vdir" not in commands[0] or "--export-vdir" not in commands[1]:
        raise RuntimeError(f"the example service runs {commands}")
    import_contacts, export_calendar, sync = commands

    people = list(PEOPLE)
    os.makedirs(os.path.join(shared, "jubelio"))
    register = os.path.join(shared, "jubelio", "data.jub")
    write_register(register, people)
    run(import_contacts, env, "Added: 0\nAlready there: 0\n")
    run(export_calendar, env, "")
    if len(os.listdir(calendar)) != len(people):
        fail(f"{len(os.listdir(calendar))} files in the calendar folder for {len(people)} people")
    first = run(sync, env)
    if len(sync_actions(first.stdout + first.stderr)) != len(people):
        fail("the first sync did not upload each person once:\n" + first.stdout + first.stderr)
    check_server(dav, people, "after the first sync")

    # An export with nothing changed writes nothing, and the sync sends nothing.
    before = file_identities(calendar)
    run(export_calendar, env, "")
    if file_identities(calendar) != before:
        fail("an export with nothing changed rewrote files")
    quiet = run(sync, env)
    if sync_actions(quiet.stdout + quiet.stderr):
        fail("a sync with nothing changed did something:\n" + quiet.stdout + quiet.stderr)

    # One date corrected (a new UID: one file added, one removed) and one person deleted.
    people = [(n, *NEW_DAY, y) if n == CHANGED else (n, d, m, y)
              for n, d, m, y in people if n != DELETED]
    write_register(register, people)
    run(export_calendar, env, "")
    after = file_identities(calendar)
    if len(set(before) - set(after)) != 2 or len(set(after) - set(before)) != 1 or \
            any(after[name] != before[name] for name in set(after) & set(before)):
        fail("the export after one change and one deletion did not write one file and remove two")
    second = run(sync, env)
    actions = sync_actions(second.stdout + second.stderr)
    if sorted(action.split(" item ")[0] for action in actions) != \
            ["Copying (uploading)", "Deleting", "Deleting"]:
        fail("the second sync did not send one new event and two deletions:\n" + "\n".join(actions))
    check_server(dav, people, "after the change and the deletion")

    # Three contacts put on the server by a CardDAV client, synced, then imported once.
    for uid, card, _ in CONTACTS:
        status, answer = dav.request("PUT", f"/{USER}/contacts/{uid}.vcf", card.encode(),
                                     {"Content-Type": "text/vcard; charset=utf-8"})
        if status != 201:
            raise RuntimeError(f"PUT {uid}.vcf answered {status}: {answer[:300]!r}")
    run(sync, env)
    if sorted(os.listdir(contacts)) != sorted(uid + ".vcf" for uid, _, _ in CONTACTS):
        fail("the contacts folder holds " + str(sorted(os.listdir(contacts))))
    run(import_contacts, env, "Added: 3\nAlready there: 0\n")
    run(import_contacts, env, "Added: 0\nAlready there: 3\n")
    # The next run of the service brings them to the calendar.
    for command in commands:
        run(command, env)
    people += [person for _, _, person in CONTACTS]
    check_server(dav, people, "after the contacts were imported")


if __name__ == "__main__":
    # A test runner's SIGTERM ends the test through the finally clauses, which stop the server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    scratch = tempfile.mkdtemp(prefix="jubelio-sync-")
    try:
        main(scratch)
    except Exception as error:  # the reason, with the server stopped and the folder gone
        fail(f"{type(error).__name__}: {error}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        sys.exit(1)
    print(f"the server has every birthday once on its day, after {len(PEOPLE)} people, "
          "a change, a deletion and three contacts")
