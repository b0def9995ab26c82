#!/usr/bin/python3
"""A respondent answering a survey's web version in headless Chromium.

Started by the browser test with one argument, a JSON file:
  url          the site's address, ending in "/"
  mode         "everykind" (the every-kind survey, answers from the table), "twotabs" (the
               every-kind survey opened again in a second tab), "onepage", or one of the
               every-kind survey's troubles: "submitrace" (Submit clicked from the field being
               typed in), "failedpost" (answer posts blocked), "refused" (changes the page or
               the server refuses), "back" (another address and Back), "framed" (a page of
               another port frames the questionnaire)
  answers      the table of answers (name, tab, answer)
  variables    the names of the response data set's variables, in their order
  sessions     the folder in which the server keeps its sessions
  sessionname  the name of the survey's session cookie
  identifier   the survey's identifier
  shots        the folder for the screenshots
  visits       how many visits "submitrace" makes
The access key for answers.php comes in the environment (PM_ANSWERS_KEY).

Prints one line per check and ends with status 0 when all hold, 1 otherwise.
"""

import datetime
import json
import os
import re
import shutil
import sys
import tempfile
import traceback
import urllib.parse
import urllib.request

REQUIRED_MISSING = "Not all required fields are filled in"
ELSEWHERE = "The questionnaire was opened again elsewhere: please fill it in from the start"
TOO_LONG = "The answer is longer than 255 characters"
ALREADY_SAVED = "The answers of this visit are already saved"
WAITING = "Waiting until every answer is saved..."
NOT_SAVED = "The answer was not saved: "
BAD_CHARACTER = "The answer holds a character the survey cannot store"
OUT_OF_RANGE = " is outside the range that can be stored"
# The slider has no web form, so its answer finds no element on the page.
NO_WEB_FORM = {"mark"}


class Failed(Exception):
    pass


def read_answers(path):
    answers = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, _, answer = line.partition("\t")
            answers.append((name, answer.replace("\\n", "\n")))
    return answers


def php_session(path):
    """The entries of a PHP session file in its default format (name|serialized value)."""
    entries = {}
    data = open(path, "rb").read() if os.path.exists(path) else b""
    i = 0
    while i < len(data):
        bar = data.index(b"|", i)
        name = data[i:bar].decode("utf-8")
        i = bar + 1
        if data.startswith(b"s:", i):
            colon = data.index(b":", i + 2)
            n = int(data[i + 2:colon])
            start = colon + 2  # past :"
            entries[name] = data[start:start + n].decode("utf-8")
            i = start + n + 2  # past ";
        else:
            end = data.index(b";", i)
            entries[name] = data[i:end].decode("utf-8")
            i = end + 1
    return entries


class Respondent:
    def __init__(self, cfg):
        self.cfg = cfg
        self.url = cfg["url"]
        self.failures = 0
        self.driver = None
        self.profile = None

    # --- report -------------------------------------------------------------

    def check(self, holds, what, detail=""):
        print(("ok      " if holds else "FAILED  ") + what + ("" if holds or not detail else ": " + detail))
        if not holds:
            self.failures += 1
        return holds

    def require(self, holds, what, detail=""):
        if not self.check(holds, what, detail):
            raise Failed(what)

    # --- the browser --------------------------------------------------------

    def start(self):
        try:
            from selenium import webdriver
            from selenium.webdriver.chrome.service import Service
        except ImportError:
            raise Failed("python3-selenium is missing: install it (scripts/install-deps)")
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        if not os.path.exists(driver):
            raise Failed("chromedriver is missing: install chromium-driver (scripts/install-deps)")
        browser = shutil.which("chromium") or "/usr/bin/chromium"
        if not os.path.exists(browser):
            raise Failed("chromium is missing: install it (scripts/install-deps)")
        self.profile = tempfile.mkdtemp(prefix="respondent-profile-")
        o = webdriver.ChromeOptions()
        o.binary_location = browser
        args = ["--headless=new", "--user-data-dir=" + self.profile, "--window-size=1024,768",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", "--no-proxy-server",
                "--disable-dev-shm-usage"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        for a in args:
            o.add_argument(a)
        # Alerts are the page's answers here: the script reads and closes each one itself.
        o.unhandled_prompt_behavior = "ignore"
        # What the page sends, as the browser saw it.
        o.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(driver), options=o)

    def stop(self):
        if self.driver:
            try:
                self.driver.quit()
            except Exception:
                pass
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def posts(self):
        """The POST requests sent since the last call, as (page, fields)."""
        out = []
        for entry in self.driver.get_log("performance"):
            m = json.loads(entry["message"])["message"]
            if m.get("method") != "Network.requestWillBeSent":
                continue
            r = m["params"]["request"]
            if r["method"] == "POST":
                page = urllib.parse.urlparse(r["url"]).path.lstrip("/")
                out.append((page, urllib.parse.parse_qs(r.get("postData", ""))))
        return out

    def script_errors(self):
        """The errors the page reported, but the refusals the script provoked and the absent icon."""
        out = []
        for entry in self.driver.get_log("browser"):
            m = entry.get("message", "")
            if entry.get("level") != "SEVERE":
                continue
            if "favicon.ico" in m or ("process_naam.php" in m and "status of 400" in m):
                continue
            # The refusals of the first tab's answers once the questionnaire was opened again.
            if self.cfg["mode"] == "twotabs" and "status of 409" in m:
                continue
            out.append(m)
        return out

    def wait(self, condition, seconds=10):
        from selenium.webdriver.support.ui import WebDriverWait
        return WebDriverWait(self.driver, seconds).until(condition)

    def alert(self, seconds=10):
        """The text of the alert that opens within that time (closed), or None."""
        from selenium.common.exceptions import TimeoutException
        from selenium.webdriver.support import expected_conditions as EC
        try:
            a = self.wait(EC.alert_is_present(), seconds)
        except TimeoutException:
            return None
        text = a.text
        a.accept()
        return text

    def idle(self):
        """Waits until the page has no request of its own running."""
        from selenium.common.exceptions import UnexpectedAlertPresentException
        try:
            self.wait(lambda d: d.execute_script("return window.jQuery !== undefined && jQuery.active == 0"))
        except UnexpectedAlertPresentException:
            pass

    def el(self, id_):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, id_)

    def session(self):
        c = self.driver.get_cookie(self.cfg["sessionname"])
        if not c:
            return {}
        return php_session(os.path.join(self.cfg["sessions"], "sess_" + c["value"]))

    def fetch_answers(self):
        """What answers.php hands out for the key: the text after the format line, split in records."""
        body = urllib.parse.urlencode({"key": os.environ.get("PM_ANSWERS_KEY", "")}).encode()
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(self.url + "answers.php", data=body, timeout=10) as r:
            text = r.read().decode("utf-8")
        lines = text.split("\n")
        records = []
        i = 1
        while i < len(lines):
            if lines[i] == "Array" and i + 1 < len(lines) and lines[i + 1] == "(":
                rec = {}
                j = i + 2
                key = None
                while j < len(lines) and lines[j] != ")":
                    m = re.match(r"^    \[(.*?)\] => (.*)$", lines[j])
                    if m:
                        key = m.group(1)
                        rec[key] = m.group(2)
                    elif key is not None and lines[j].startswith("|"):
                        # a memo's next line
                        rec[key] += "\n" + lines[j][1:]
                    j += 1
                records.append(rec)
                i = j
            i += 1
        return records

    def shot(self, name):
        path = os.path.join(self.cfg["shots"], name)
        self.driver.save_screenshot(path)
        print("        screenshot " + path)

    # --- the page -----------------------------------------------------------

    def bar_buttons(self, caption):
        """The buttons of both bars with that caption, hidden or not."""
        from selenium.webdriver.common.by import By
        return [b for b in self.driver.find_elements(By.CSS_SELECTOR, ".kop button, .onder button")
                if b.get_attribute("textContent").strip() == caption]

    def shown(self, caption):
        """True when the caption's buttons are shown in both bars, False when hidden in both."""
        states = {b.is_displayed() for b in self.bar_buttons(caption)}
        return states.pop() if len(states) == 1 else None

    def current_page(self):
        from selenium.webdriver.common.by import By
        pages = [d.get_attribute("id") for d in self.driver.find_elements(By.CSS_SELECTOR, "div.inhoud")
                 if d.is_displayed()]
        return int(pages[0][2:]) if len(pages) == 1 else None

    def click_bar(self, caption):
        [b for b in self.bar_buttons(caption) if b.is_displayed()][0].click()

    def bars(self, page, submit):
        last = page == self.pages
        self.check(self.current_page() == page, "page %d is the one shown" % page)
        self.check(self.shown("Previous") is (page > 1),
                   "page %d: Previous %s" % (page, "shown" if page > 1 else "hidden on the first page"))
        self.check(self.shown("Next") is (not last),
                   "page %d: Next %s" % (page, "hidden on the last page" if last else "shown"))
        self.check(self.shown("Submit") is submit,
                   "page %d: Submit %s" % (page, "shown" if submit else "hidden while a page with questions is unseen"))

    def type_into(self, id_, text):
        """Types as a respondent does: select what is there, type over it, leave with Tab."""
        from selenium.webdriver.common.keys import Keys
        e = self.el(id_)
        e.click()
        e.send_keys(Keys.CONTROL, "a")
        e.send_keys(Keys.BACKSPACE)
        e.send_keys(text + Keys.TAB)

    def inputs(self, page):
        """The answer elements of a page: id, name, kind and the text beside them."""
        return self.driver.execute_script("""
            var uit = [];
            document.querySelectorAll('#id' + arguments[0] + ' input, #id' + arguments[0] + ' select, #id' + arguments[0] + ' textarea')
                .forEach(function (e) {
                    uit.push({id: e.id, name: e.name || '', type: e.type || e.tagName.toLowerCase(),
                              value: e.value, label: (e.parentElement.textContent || '').trim()});
                });
            return uit;""", page)

    def fill(self, page, answers, only=None):
        """Gives the table's answers on that page; returns key -> value the server should keep."""
        from selenium.webdriver.support.ui import Select
        expected = {}
        variables = self.cfg["variables"]
        elements = self.inputs(page)
        for name, answer in answers:
            if only is not None and name not in only:
                continue
            for v in [i for i, n in enumerate(variables) if n == name]:
                for e in elements:
                    id_, nm, kind = e["id"], e["name"], e["type"]
                    if kind in ("text", "textarea") and re.fullmatch(r"id\d+f%d" % v, id_):
                        self.type_into(id_, answer)
                        classes = self.el(id_).get_attribute("class") or ""
                        expected[id_] = str(int(answer)) if "integer" in classes.split() else answer
                    elif kind.startswith("select") and re.fullmatch(r"id\d+c%d" % v, id_):
                        s = Select(self.el(id_))
                        s.select_by_visible_text(answer)
                        expected[id_] = s.first_selected_option.get_attribute("value")
                    elif kind == "checkbox" and id_ == "f%d" % v:
                        if self.el(id_).is_selected() != (answer == "Yes"):
                            self.el(id_).click()
                        expected[id_] = "1" if answer == "Yes" else "2"
                    elif kind == "checkbox" and re.fullmatch(r"k%d_\d+" % v, id_):
                        if e["label"] in answer.split("+"):
                            self.el(id_).click()
                            expected[id_] = "1"
                    elif kind == "radio" and nm == "r%d" % v and e["label"] == answer:
                        self.el(id_).click()
                        expected[nm] = e["value"]
                    elif kind == "radio" and nm == "f%d" % v:
                        row = [x for x in elements if x["name"] == nm]
                        if row.index(e) + 1 == int(answer):
                            self.el(id_).click()
                            expected[nm] = e["value"]
                    else:
                        continue
                    self.given.add(name)
                    self.idle()
        return expected

    # --- the runs -----------------------------------------------------------

    def open_site(self):
        self.driver.get(self.url + "index.php")
        self.wait(lambda d: d.execute_script("return window.jQuery !== undefined && jQuery.isReady"))
        self.posts()

    def everykind(self):
        from selenium.webdriver.common.by import By
        answers = read_answers(self.cfg["answers"])
        table = dict(answers)
        self.given = set()
        self.open_site()
        self.pages = len(self.driver.find_elements(By.CSS_SELECTOR, "div.inhoud"))
        self.require(self.pages == 4, "the every-kind survey has four pages", str(self.pages))
        self.bars(1, submit=False)
        self.shot("web-first-page.png")

        self.click_bar("Next")
        self.bars(2, submit=False)
        expected = {}

        # Typing stops at the length a case holds.
        self.type_into("id2f1", "a" * 256)
        self.idle()
        held = self.el("id2f1").get_attribute("value")
        self.check(held == "a" * 255, "typing 256 characters into a text field leaves 255", str(len(held)))
        self.check(self.session().get("id2f1") == "a" * 255, "the server keeps those 255 characters")
        self.type_into("id2f1", table["name"])
        self.idle()
        self.check(self.session().get("id2f1") == table["name"], "a typed name is kept on the server")

        # A longer text put in by a script is refused by the page and not sent; the answer before stays.
        self.posts()
        self.driver.execute_script(
            "var e = document.getElementById('id2f1'); e.value = arguments[0]; $(e).trigger('change');", "b" * 256)
        text = self.alert()
        self.check(text == TOO_LONG, "a 256-character text gives the page's alert", repr(text))
        self.idle()
        sent = [p for p in self.posts() if p[0].startswith("process_")]
        self.check(sent == [], "nothing is posted for the 256-character text", repr(sent)[:80])
        self.check(self.session().get("id2f1") == table["name"], "the name before the refused text stays",
                   repr(self.session().get("id2f1", "")[:20]))
        self.type_into("id2f1", table["name"])
        self.idle()
        expected["id2f1"] = table["name"]
        self.given.add("name")

        # Numbers the data set cannot hold are refused by the page and not sent.
        for id_, typed in (("id2f2", "2147483647"), ("id2f2", "-2147483649"), ("id2f3", "1e100"), ("id2f3", "1e-5000")):
            self.posts()
            self.type_into(id_, typed)
            text = self.alert()
            self.check(text == typed + OUT_OF_RANGE, "%s in %s gives the page's alert" % (typed, id_), repr(text))
            self.idle()
            sent = [p for p in self.posts() if p[0].startswith("process_")]
            self.check(sent == [], "nothing is posted for %s" % typed, repr(sent))
            self.check(id_ not in self.session(), "the server holds no answer after %s" % typed)

        # A whole number with decimals is refused by the page and not sent.
        self.posts()
        self.type_into("id2f2", "2.5")
        text = self.alert()
        self.check(text == "2.5no integer;", 'a whole-number field holding 2.5 gives "2.5no integer;"', repr(text))
        self.idle()
        self.check(self.alert(1) is None, "no second alert after 2.5")
        sent = [p for p in self.posts() if p[0].startswith("process_")]
        self.check(sent == [], "nothing is posted for 2.5", repr(sent))
        self.check("id2f2" not in self.session(), "the server holds no age after 2.5")

        # A number typed and then emptied leaves no answer on the server; the age stays empty
        # for the check before sending.
        self.type_into("id2f2", "7")
        self.idle()
        self.check(self.session().get("id2f2") == "7", "a typed whole number is kept on the server")
        self.type_into("id2f2", "")
        self.idle()
        self.check([p[0] for p in self.posts()] == ["process_naam.php", "process_leeg.php"],
                   "the emptied number goes to process_leeg.php")
        self.check("id2f2" not in self.session(), "a number typed and then emptied leaves no answer on the server",
                   repr(self.session().get("id2f2")))

        # A decimal field takes a comma.
        self.type_into("id2f3", "2,5")
        self.idle()
        self.check(self.alert(1) is None, 'a decimal field holding "2,5" gives no alert')
        self.check(self.session().get("id2f3") == "2,5", 'the server keeps "2,5"', repr(self.session().get("id2f3")))

        expected.update(self.fill(2, answers, only=set(table) - {"name", "age"}))
        self.click_bar("Next")
        self.bars(3, submit=True)
        ranks = [n for n in table if n.startswith("Item ")]
        expected.update(self.fill(3, answers, only=set(table) - set(ranks)))

        self.click_bar("Next")
        self.bars(4, submit=True)
        for page in (3, 2, 1):
            self.click_bar("Previous")
            self.bars(page, submit=True)

        # First pass: the required whole number is empty (so is the rank grid).
        self.posts()
        self.click_bar("Submit")
        text = self.alert()
        self.check(text == REQUIRED_MISSING, "Submit without the required age warns", repr(text))
        self.check("fout" in self.el("id2f2").get_attribute("class").split(), 'the empty age is marked "fout"')
        self.nothing_sent("without the age")

        self.click_bar("Next")
        self.type_into("id2f2", table["age"])
        self.idle()
        expected["id2f2"] = table["age"]
        self.given.add("age")

        # Second pass: only the required rank grid is missing.
        self.posts()
        self.click_bar("Submit")
        text = self.alert()
        self.check(text == REQUIRED_MISSING, "Submit without the required rank grid warns", repr(text))
        self.check("fout" not in self.el("id2f2").get_attribute("class").split(), "the filled-in age is no longer marked")
        rank = self.driver.find_elements(By.CSS_SELECTOR, "input[name='f13']")
        self.check(rank and all("fout" in r.find_element(By.XPATH, "..").get_attribute("class").split() for r in rank),
                   'the rank grid is marked "fout"')
        self.nothing_sent("without the rank grid")

        self.click_bar("Next")
        self.bars(3, submit=True)
        expected.update(self.fill(3, answers, only=set(ranks)))
        self.shot("web-sub-page.png")
        self.check(self.given == set(table) - NO_WEB_FORM, "every answer of the table but the slider's found its element",
                   "given %s" % sorted(self.given))

        self.click_bar("Submit")
        from selenium.common.exceptions import TimeoutException, WebDriverException

        def thanks(d):
            try:
                return "Thank you for filling" in d.find_element(By.TAG_NAME, "body").text
            except WebDriverException:  # the questionnaire is still being left
                return False
        try:
            self.wait(thanks)
            thanked = True
        except TimeoutException:
            thanked = False
        self.check(thanked, 'after Submit the page reads "Thank you for filling"')
        self.shot("web-thank-you.png")

        errors = self.script_errors()
        self.check(errors == [], "the pages report no script errors", repr(errors))

        records = self.fetch_answers()
        self.require(len(records) == 1, "answers.php returns one record", str(len(records)))
        rec = records[0]
        today = datetime.datetime.now(datetime.timezone.utc).strftime("%d/%m/%Y")
        self.check(rec.pop("tijd", None) == today, '"tijd" is today in d/m/Y')
        self.check(rec.pop("identifier", None) == self.cfg["identifier"], "the record names the survey")
        self.check(rec.get("f%d" % self.cfg["variables"].index("agree")) == "2",
                   'the yes/no box left unticked is "2"')
        mark = self.cfg["variables"].index("mark")
        self.check(not [k for k in rec if re.search(r"(^|\D)%d(_\d+)?$" % mark, k)], "the slider has no entry")
        self.check(rec == expected, "the record holds the table's answers",
                   "\n  record   %s\n  expected %s" % (sorted(rec.items()), sorted(expected.items())))

    def nothing_sent(self, how):
        sent = [p[0] for p in self.posts()]
        self.check("verwerk.php" not in sent, "Submit %s sends nothing" % how, repr(sent))
        self.check(urllib.parse.urlparse(self.driver.current_url).path.endswith("/index.php"),
                   "Submit %s stays on the questionnaire" % how)
        self.check(self.fetch_answers() == [], "Submit %s stores no record" % how)

    def required_on_page(self, age, alerts):
        """Gives the every-kind survey's required answers on the page; alerts: the alert each should give."""
        self.click_bar("Next")
        wait = 10 if alerts else 1
        self.type_into("id2f2", age)
        self.check(self.alert(wait) == alerts, "the age gives %r" % alerts)
        self.idle()
        self.click_bar("Next")
        for id_ in ("id3r8_2", "f13_3", "f14_1"):
            self.el(id_).click()
            self.check(self.alert(wait) == alerts, "%s gives %r" % (id_, alerts))
            self.idle()

    def twotabs(self):
        from selenium.webdriver.common.by import By
        self.open_site()
        first = self.driver.current_window_handle
        self.click_bar("Next")
        self.type_into("id2f1", "First tab")
        self.idle()
        self.check(self.session().get("id2f1") == "First tab", "the first tab's name is kept on the server")

        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.open_site()
        self.check("id2f1" not in self.session(), "the questionnaire opened again starts empty")

        # The first tab goes on: every answer, and then its Submit, is refused with the reason.
        self.driver.switch_to.window(first)
        self.posts()
        self.click_bar("Previous")
        self.required_on_page("15", ELSEWHERE)
        self.check(set(self.session()) == {"_bezoek"}, "none of the first tab's answers is in the new visit's session",
                   repr(self.session()))
        self.click_bar("Submit")
        text = self.alert()
        self.check(text == ELSEWHERE, "the first tab's Submit gives the alert that it was opened again", repr(text))
        self.idle()
        self.check(urllib.parse.urlparse(self.driver.current_url).path.endswith("/index.php"),
                   "the first tab stays on its questionnaire")
        self.check(self.fetch_answers() == [], "the first tab's Submit stores no record")

        # The second visit is the one that counts.
        self.driver.switch_to.window(second)
        self.click_bar("Next")
        self.type_into("id2f1", "Second tab")
        self.idle()
        self.click_bar("Previous")
        self.required_on_page("16", None)
        self.click_bar("Submit")
        self.wait(lambda d: "Thank you for filling" in d.find_element(By.TAG_NAME, "body").text)
        self.check(True, "the second tab's Submit thanks the respondent")
        records = self.fetch_answers()
        self.require(len(records) == 1, "answers.php returns one record", str(len(records)))
        rec = records[0]
        rec.pop("tijd", None)
        rec.pop("identifier", None)
        agree = "f%d" % self.cfg["variables"].index("agree")
        self.check(rec == {"id2f1": "Second tab", "id2f2": "16", "r8": "2", "f13": "3", "f14": "1", agree: "2"},
                   "the record holds the second visit's answers and nothing of the first", repr(sorted(rec.items())))
        errors = self.script_errors()
        self.check(errors == [], "the pages report no script errors", repr(errors))

    # --- the troubles ---------------------------------------------------------

    def watch_feedback(self):
        """Keeps every text the page's feedback line shows in window.feedback."""
        self.driver.execute_script("""
            window.feedback = [];
            new MutationObserver(function () { window.feedback.push($('#name_feedback').text()); })
                .observe(document.getElementById('name_feedback'), {childList: true, characterData: true, subtree: true});""")

    def submit(self):
        """Clicks Submit; returns the alerts shown until the thank-you page, and whether it came."""
        from selenium.common.exceptions import TimeoutException, WebDriverException
        from selenium.webdriver.common.by import By
        from selenium.webdriver.support import expected_conditions as EC
        self.click_bar("Submit")
        alerts = []

        def thanks_or_alert(d):
            if EC.alert_is_present()(d):
                return "alert"
            try:
                return "thanks" if "Thank you for filling" in d.find_element(By.TAG_NAME, "body").text else False
            except WebDriverException:
                return False
        while True:
            try:
                seen = self.wait(thanks_or_alert, 20)
            except TimeoutException:
                return alerts, False
            if seen == "thanks":
                return alerts, True
            alerts.append(self.alert(1))
            if len(alerts) > 3:
                return alerts, False

    def record_of(self, key, value):
        """The stored records whose entry key holds value."""
        return [r for r in self.fetch_answers() if r.get(key) == value]

    def submitrace(self):
        visits = int(self.cfg.get("visits", 1))
        for i in range(visits):
            self.open_site()
            self.required_on_page(str(100 + i), None)
            self.click_bar("Previous")
            self.watch_feedback()
            # Typed and left by the click on Submit, whose blur sends the answer.
            e = self.el("id2f1")
            e.click()
            e.send_keys("late %d" % i)
            alerts, thanked = self.submit()
            self.check(thanked and alerts == [], "visit %d: Submit from the field thanks without an alert" % i, repr(alerts))
            feedback = self.driver.execute_script("return window.feedback || []")
            self.check(WAITING in feedback, "visit %d: the page shows it waits for the answer" % i, repr(feedback))
        records = self.fetch_answers()
        self.check(len(records) == visits, "one record per visit", str(len(records)))
        stored = {r.get("id2f2"): r.get("id2f1") for r in records}
        missing = [i for i in range(visits) if stored.get(str(100 + i)) != "late %d" % i]
        self.check(missing == [], "every record holds the answer typed last", "visits without it: %r" % missing)
        self.shot("web-submit-from-field.png")

    def failedpost(self):
        self.open_site()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.required_on_page("30", None)
        self.click_bar("Previous")
        self.type_into("id2f1", "Kept")
        self.idle()
        self.check(self.session().get("id2f1") == "Kept", "the first name is kept")

        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*process_naam.php*"]})
        self.type_into("id2f1", "Blocked")
        text = self.alert()
        self.check(text is not None and text.startswith(NOT_SAVED) and "It is sent again when you press Submit" in text,
                   "a blocked answer is told", repr(text))
        self.idle()
        feedback = self.el("name_feedback").text
        self.check(feedback == "Not saved", 'no "Saved" stands after it', repr(feedback))
        self.shot("web-answer-not-saved.png")

        # Submit sends it again; still blocked, Submit is refused and nothing is stored.
        alerts, thanked = self.submit()
        self.check(not thanked and len(alerts) == 1 and (alerts[0] or "").startswith(NOT_SAVED),
                   "Submit while the answer cannot be sent tells it again and stores nothing", repr(alerts))
        self.idle()
        feedback = self.el("name_feedback").text
        self.check(feedback == "Not every answer is saved: press Submit to send them again",
                   "the page says why it did not submit", repr(feedback))
        self.check(self.fetch_answers() == [], "no record without the answer on screen")
        self.check(self.driver.execute_script("return $(\"button[type='submit']\").prop('disabled')") is False,
                   "Submit can be pressed again")

        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        alerts, thanked = self.submit()
        self.check(thanked and alerts == [], "once the answer gets through, Submit sends it and thanks", repr(alerts))
        records = self.fetch_answers()
        self.check(len(records) == 1 and records[0].get("id2f1") == "Blocked",
                   "the record holds the answer that was blocked", repr(records))

    def refuse(self, id_, reason, kept, how):
        alert = self.alert()
        self.check(alert == reason, "%s gives %r" % (how, reason), repr(alert))
        self.idle()
        shown = self.el(id_).get_attribute("value")
        self.check(shown == kept, "after %s the field shows the kept %r" % (how, kept), repr(shown))
        self.check(self.session().get(id_) == kept, "after %s the server keeps %r" % (how, kept),
                   repr(self.session().get(id_)))

    def refused(self):
        self.open_site()
        self.required_on_page("42", None)
        self.click_bar("Previous")
        self.type_into("id2f1", "Ann")
        self.idle()
        for typed, reason in (("abc", "abc not a number"), ("4.5", "4.5no integer;"),
                              ("99999999999", "99999999999" + OUT_OF_RANGE)):
            self.type_into("id2f2", typed)
            self.refuse("id2f2", reason, "42", "age %r" % typed)
        # What word processors paste as a manual line break, and other control characters.
        for pasted in ("Ann\u000bBee", "Ann\u0085Bee", "Ann\u0007Bee"):
            self.driver.execute_script(
                "var e = document.getElementById('id2f1'); e.value = arguments[0]; $(e).trigger('change');", pasted)
            self.refuse("id2f1", BAD_CHARACTER, "Ann", "a pasted %r" % pasted[3])
        # A change only the server refuses: the page's checks passed by.
        self.driver.execute_script(
            "var e = document.getElementById('id2f2'); e.value = '12345678901'; stuurAntwoord('id2f2', '12345678901');")
        self.refuse("id2f2", "This number is outside the range that can be stored", "42",
                    "a number the server refuses")
        alerts, thanked = self.submit()
        self.check(thanked and alerts == [], "Submit thanks", repr(alerts))
        records = self.fetch_answers()
        self.check(len(records) == 1 and records[0].get("id2f2") == "42" and records[0].get("id2f1") == "Ann",
                   "the record holds what the fields show", repr(records))

    def back(self):
        from selenium.webdriver.common.by import By
        self.open_site()
        self.click_bar("Next")
        self.type_into("id2f1", "Before leaving")
        self.idle()
        self.click_bar("Next")
        self.el("id3r8_2").click()
        self.idle()
        self.driver.get("data:text/html,<p>Elsewhere</p>")
        self.driver.back()
        self.wait(lambda d: d.execute_script("return window.jQuery !== undefined && jQuery.isReady"))
        self.posts()
        held = self.session()
        shown = self.driver.execute_script("""
            var uit = {};
            $('input[type=text], textarea').each(function () { if (this.value !== '') uit[this.id] = this.value; });
            $('input:checked').each(function () { uit[$(this).hasClass('radios') ? this.name : this.id] = this.value; });
            return uit;""")
        differ = {k: v for k, v in shown.items() if held.get(k) != v}
        self.check(differ == {}, "after Back the screen shows nothing the visit does not hold", repr(differ))
        self.shot("web-after-back.png")

        self.required_on_page("43", None)
        alerts, thanked = self.submit()
        self.check(thanked and alerts == [], "Submit after Back thanks without an alert", repr(alerts))
        records = self.fetch_answers()
        name = shown.get("id2f1")
        self.check(len(records) == 1 and records[0].get("id2f1") == name,
                   "the record holds the name as the screen showed it (%r)" % name, repr(records))

    def framed(self):
        import http.server
        import threading
        site = self.url
        page = ("<!DOCTYPE html><title>loading</title><p>Another page of the host</p>"
                "<img src='%sindex.php' onerror='seen()' onload='seen()'>"
                "<iframe src='%sindex.php' onload='seen()'></iframe>"
                "<script>var n = 0; function seen() { if (++n == 2) document.title = 'done'; }</script>" % (site, site))

        class Page(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = page.encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.open_site()
            first = self.driver.current_window_handle
            self.click_bar("Next")
            self.type_into("id2f1", "Before the frame")
            self.idle()
            self.driver.switch_to.new_window("tab")
            self.driver.get("http://127.0.0.1:%d/elsewhere.html" % server.server_address[1])
            self.wait(lambda d: d.title == "done")
            self.driver.close()
            self.driver.switch_to.window(first)
            self.check(self.session().get("id2f1") == "Before the frame", "the visit keeps its answer")
            self.click_bar("Previous")
            self.required_on_page("44", None)
            alerts, thanked = self.submit()
            self.check(thanked and alerts == [], "Submit thanks without an alert", repr(alerts))
            records = self.fetch_answers()
            self.check(len(records) == 1 and records[0].get("id2f1") == "Before the frame",
                       "the record holds the answer given before the frame", repr(records))
        finally:
            server.shutdown()

    def onepage(self):
        self.open_site()
        self.pages = 1
        self.check(self.bar_buttons("Previous") == [] and self.bar_buttons("Next") == [],
                   "a survey with one page has no Previous and Next buttons")
        self.check(self.shown("Submit") is True, "Submit is shown at once")
        errors = self.script_errors()
        self.check(errors == [], "the page reports no script errors", repr(errors))
        self.shot("web-one-page.png")


def main():
    if len(sys.argv) != 2:
        print("usage: respondent.py CONFIG.json")
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        cfg = json.load(f)
    r = Respondent(cfg)
    try:
        r.start()
        getattr(r, cfg["mode"])()
    except Failed as e:
        if r.failures == 0:
            print("FAILED  " + str(e))
        r.failures += 1
    except Exception:
        traceback.print_exc(file=sys.stdout)
        r.failures += 1
    finally:
        r.stop()
    print("%s: %d failed" % (cfg["mode"], r.failures))
    return 1 if r.failures else 0


if __name__ == "__main__":
    sys.exit(main())
