"""Chromium, headless, driven over the W3C WebDriver HTTP protocol by chromedriver.

Only the commands the page's check uses, with the standard library alone:
open a URL, run a script (a returned promise is awaited), find an element,
clear it, type into it, click it, read the URL, size the window, take a
screenshot.
"""

import base64
import json
import os
import re
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

ENTER = "\ue007"  # WebDriver's key code for Enter
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"  # the key of an element reference
PORT_LINE = re.compile(rb"started successfully on port (\d+)")
START_SECONDS = 30
WINDOW_SIZE = (760, 640)


class Browser:
    """A chromedriver process and one session of a fresh, headless Chromium, in a with block."""

    def __init__(self, chromium, chromedriver):
        self.chromium = chromium
        self.chromedriver = chromedriver
        self.folder = None
        self.driver = None
        self.driver_log = None
        self.url = None

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="page-check-", ignore_cleanup_errors=True)
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exception):
        try:
            self.command("DELETE", "")
        finally:
            self.stop()

    def start(self):
        self.driver_log = open(os.path.join(self.folder.name, "chromedriver.log"), "w+b")
        self.driver = subprocess.Popen([self.chromedriver, "--port=0"], stdout=self.driver_log,
                                       stderr=subprocess.STDOUT)
        self.url = f"http://127.0.0.1:{self.driver_port()}"
        arguments = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--window-size={},{}".format(*WINDOW_SIZE),
                     f"--user-data-dir={os.path.join(self.folder.name, 'profile')}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        options = {"binary": self.chromium, "args": arguments}
        capabilities = {"browserName": "chrome", "goog:chromeOptions": options}
        session = self.command("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})
        self.url += f"/session/{session['sessionId']}"

    def stop(self):
        if self.driver:
            self.driver.terminate()
            self.driver.wait(timeout=30)
        if self.driver_log:
            self.driver_log.close()
        self.folder.cleanup()

    def driver_port(self):
        """The port chromedriver chose, from the line it prints when it is ready."""
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            self.driver_log.seek(0)
            found = PORT_LINE.search(self.driver_log.read())
            if found:
                return int(found.group(1))
            if self.driver.poll() is not None:
                break
            time.sleep(0.05)
        self.driver_log.seek(0)
        raise RuntimeError(f"chromedriver did not start: {self.driver_log.read()!r}")

    def command(self, method, path, body=None):
        """One WebDriver command; its value, or an error with the driver's message."""
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.url + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error).get("value", {})
            raise RuntimeError(f"WebDriver {method} {path}: {value.get('error')}: {value.get('message')}") from None

    def open(self, url):
        self.command("POST", "/url", {"url": url})

    def current_url(self):
        return self.command("GET", "/url")

    def run(self, script, *arguments):
        """Runs a function body in the page; a promise it returns is awaited."""
        return self.command("POST", "/execute/sync", {"script": script, "args": list(arguments)})

    def element(self, selector):
        found = self.command("POST", "/element", {"using": "css selector", "value": selector})
        return found[ELEMENT]

    def clear(self, element):
        self.command("POST", f"/element/{element}/clear", {})

    def type(self, element, text):
        self.command("POST", f"/element/{element}/value", {"text": text})

    def click(self, element):
        self.command("POST", f"/element/{element}/click", {})

    def resize(self, width, height):
        self.command("POST", "/window/rect", {"width": width, "height": height})

    def screenshot(self):
        return base64.b64decode(self.command("GET", "/screenshot"))
