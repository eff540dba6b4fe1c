#!/usr/bin/env bash
# Prints through a real CUPS server of its own: a private cupsd (its own
# configuration, folders and port, so a print server the machine already
# runs is never touched) with a cups-pdf queue as its default printer. Runs
# the print-server test against it, then drives the built program's Print
# Estimate and customer print under Xvfb and reads the PDFs back, and prints
# once on each of a table of queues whose back ends fail, reading the box the
# program shows through the accessibility bus.
#   tools/print-server-road.sh path/to/tesk path/to/test_printserver
# Exits 77 (skipped) with one clear line where the server cannot be started.
# With TESK_PRINTOUTS_TO set, the queue's PDFs are copied there to look at.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="$1"
server_test="$2"
# The boxes are read through the accessibility bus, which needs a session
# bus of this run's own.
if [ -z "${TESK_ROAD_SESSION:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
  TESK_ROAD_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# A missing tool skips (a failure under CI, see tools/skip.sh). Without root
# the road cannot run however the machine is set up: that skips under CI too.
. tools/skip.sh
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the print-server road needs root (cups-pdf runs as root and reads its configuration from /etc/cups)"
  exit 77
fi
tools/install-missing.sh cups printer-driver-cups-pdf poppler-utils >/dev/null 2>&1 ||
  skip_test "the print-server road needs cups and printer-driver-cups-pdf, which could not be installed here"
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] && [ -f "$ppd" ] || skip_test "cupsd or the cups-pdf driver is missing"

work=$(mktemp -d)
chmod 755 "$work" # the server's filters run as lp and read the spool below it
queue="tesk$$"
pdfconf="/etc/cups/cups-pdf-$queue.conf"
cleanup() {
  [ -n "${tesk_pid:-}" ] && kill "$tesk_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  if [ -n "${cupsd_pid:-}" ]; then
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$pdfconf"
  [ -n "${TESK_PRINTOUTS_TO:-}" ] && mkdir -p "$TESK_PRINTOUTS_TO" && cp "$work"/out/*.pdf "$TESK_PRINTOUTS_TO" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/out" \
  "$work/home" "$work/data/Tesk" "$work/bin/backend"
chmod 1777 "$work/out"
# The server's programs are the system's, with back ends of the road's own
# beside its back ends: one that fails at once, one that fails after 3 s.
for dir in /usr/lib/cups/*; do [ "${dir##*/}" = backend ] || ln -s "$dir" "$work/bin/"; done
for backend in /usr/lib/cups/backend/*; do ln -s "$backend" "$work/bin/backend/"; done
cat >"$work/bin/backend/teskfail" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && exit 0 # asked to list its devices: none
echo "ERROR: The line to the printer is cut" >&2
exit 1
BACKEND
cat >"$work/bin/backend/teskslow" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && exit 0
echo "INFO: Warming up" >&2
sleep 3
echo "ERROR: The printer went away" >&2
exit 1
BACKEND
chmod 755 "$work/bin/backend/teskfail" "$work/bin/backend/teskslow"
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
ServerBin $work/bin
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
User lp
Group lp
SystemGroup root
CONF
# cups-pdf reads a private configuration only from /etc/cups, named for the
# device cups-pdf:/<name>.
cat >"$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Label 1
UserUMask 0000
Grp root
CONF

started=""
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  cat >"$work/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  "$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER="localhost:$port"
  # A busy machine (a parallel test run) can take seconds to start it.
  for _ in $(seq 200); do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    lpstat -r >/dev/null 2>&1 && { started=yes; break; }
    sleep 0.1
  done
  [ -n "$started" ] && break
  kill "$cupsd_pid" 2>/dev/null; wait "$cupsd_pid" 2>/dev/null; cupsd_pid=""
done
[ -n "$started" ] || skip "a private cupsd could not be started here ($(tail -n 1 "$work/log/cupsd.out" 2>/dev/null))"

# Without pdftocairo the queue's PDFs hold glyphs that pdftotext cannot read.
added=""
for _ in 1 2 3; do
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo \
    >"$work/log/lpadmin.out" 2>&1 && lpadmin -d "$queue" >>"$work/log/lpadmin.out" 2>&1 &&
    { added=yes; break; }
  sleep 1
done
[ -n "$added" ] ||
  skip "the private cupsd would not take a cups-pdf queue ($(tail -n 1 "$work/log/lpadmin.out"))"

fail() {
  echo "print-server road failed: $*"
  if [ -n "${DISPLAY:-}" ]; then
    echo "windows shown:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  /'
  fi
  [ -f "$work/tesk.log" ] && cat "$work/tesk.log"
  tail -n 20 "$work/log/error_log" 2>/dev/null
  exit 1
}

export HOME="$work/home" XDG_DATA_HOME="$work/data" TESK_PRINT_QUEUE="$queue" TESK_PRINT_OUT="$work/out"
QT_QPA_PLATFORM=offscreen LANG=C LC_ALL=C "$server_test" || fail "the print-server test failed"

if ! tools/install-missing.sh xvfb xdotool dbus at-spi2-core gir1.2-atspi-2.0 python3-gi >/dev/null 2>&1 ||
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  [ -n "${CI:-}" ] && fail "xvfb, xdotool and the accessibility bus could not be had, so the program's own print commands were not driven"
  echo "print-server test passed; the program's own print commands were not driven: xvfb, xdotool and the accessibility bus could not be had here"
  exit 0
fi
. tools/xvfb-keys.sh
start_xvfb
# The program's boxes are read as a screen reader reads them.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/log/bus.out" 2>&1 &
bus_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
answer() { window "Tesk"; type_text "$1"; keys Return; }
# Waits (30 s) for the message box TITLE, whose words must match the
# pattern TEXT, and closes it. Its progress box, which carries the same
# title, is left alone.
box_says() {
  local text
  text=$(/usr/bin/python3 tools/box-text.py "$1" 30) || fail "no message box '$1'"
  # shellcheck disable=SC2053 # the expected words are a pattern
  [[ $text == $2 ]] || fail "the box '$1' reads:
$text
where it should read:
$2"
  window "$1"
  keys Return
}
# The text of the PDF the queue writes next (the count of PDFs before is $1).
next_pdf() {
  local pdf
  for _ in $(seq 300); do
    pdf=$(ls -t "$work"/out/*.pdf 2>/dev/null | head -n 1)
    if [ "$(ls "$work"/out/*.pdf 2>/dev/null | wc -l)" -gt "$1" ] && pdftotext "$pdf" - 2>/dev/null; then
      return 0
    fi
    sleep 0.2
  done
  fail "no PDF came out of the queue"
}
pdf_count() { ls "$work"/out/*.pdf 2>/dev/null | wc -l; }
expect_lines() { # each expected line must stand in the text on stdin as a line of its own
  local text line
  text=$(cat)
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$text" || fail "the printout lacks the line '$line'; it reads:
$text"
  done
}

printf '"Fireplace Refit"\r\n' >"$work/data/Tesk/JobTitle.bid"
LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!

window "Empty File"
keys Return
window "Customer Information Form"
type_text "Acme Roofing"; keys Tab; type_text "Smith"; keys Tab; type_text "Anna"
keys alt+u                               # Update Info stores the customer
before=$(pdf_count)
keys ctrl+p                              # Print Customer Information
answer "Affleck Builders"
box_says "File Printing." "File sent to Printer"
next_pdf "$before" | expect_lines "Affleck Builders" "ID Number:" "Company:" "Acme Roofing" \
  "Additional Notes:"

window "Customer Information Form"
keys Return                              # Send This Customer Information
window "Bid WorkSheet"
price_item_and_total                     # Compute, Add, Go To Bid Sheet, Total
before=$(pdf_count)
keys alt+p                               # Print Estimate
answer "Hammer & Sons"; answer "12 Mill Road"; answer "Dayton, OH, 45402"; answer "(937) 555-0142"
box_says "File Printing" "File Sent to Printer."
next_pdf "$before" | expect_lines "~~~Hammer & Sons" "~~~(937) 555-0142" \
  "Commerical and Residential--Professional Contracting Services" "Acme Roofing" \
  "Fireplace Refit" "Total Bid" \
  "happy to amend our bid if the job specifications change. Please let us know of any changes that you would" \
  "Additional Notes"

# The heading is typed once: the next print offers the answers given, so
# Enter alone at each prompt prints them again. The customer sheet's prompt
# offers the same company name.
printf 'Hammer & Sons\r\n12 Mill Road\r\nDayton, OH, 45402\r\n(937) 555-0142\r\n' >"$work/heading.expected"
cmp -s "$work/data/Tesk/Heading.bid" "$work/heading.expected" ||
  fail "Heading.bid does not hold the four answers: $(od -c "$work/data/Tesk/Heading.bid" | head -n 5)"
window "BidSheet "
before=$(pdf_count)
keys alt+p
answer ""; answer ""; answer ""; answer ""
box_says "File Printing" "File Sent to Printer."
next_pdf "$before" | expect_lines "~~~Hammer & Sons" "~~~12 Mill Road" "~~~Dayton, OH, 45402" \
  "~~~(937) 555-0142" "Acme Roofing"

# A stopped queue: the program says the document was not printed, and
# nothing is left to come out later.
cupsdisable -r "Paper jam" "$queue"
window "BidSheet "
before=$(pdf_count)
keys alt+p
answer "Hammer & Sons"; answer ""; answer ""; answer ""
box_says "File Printing" "The document was not printed.
The printer \"$queue\" is stopped.
The print system says: Paper jam"
cupsenable "$queue"
sleep 2
[ "$(pdf_count)" -eq "$before" ] || fail "a document printed on a stopped queue"
[ -z "$(lpstat -o "$queue")" ] || fail "a job waits on the stopped queue"

window "BidSheet "
keys alt+m                               # Back To Main Form
window "Customer Information Form"
before=$(pdf_count)
keys ctrl+p
answer ""
box_says "File Printing." "File sent to Printer"
next_pdf "$before" | expect_lines "Hammer & Sons" "Acme Roofing" "Additional Notes:"
window "Customer Information Form"
exit_from_bid_sheet

# Queues whose back ends fail once the server has taken the job.
closed_port() { # a port of this machine where nothing listens
  local port
  for _ in $(seq 50); do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}
add_queue() { # name device error-policy
  lpadmin -p "$1" -E -v "$2" -m raw -o printer-error-policy="$3" >>"$work/log/lpadmin.out" 2>&1 ||
    fail "the server would not take the queue $1 ($(tail -n 1 "$work/log/lpadmin.out"))"
}
add_queue "${queue}fail" teskfail:/ abort-job
add_queue "${queue}slow" teskslow:/ abort-job
add_queue "${queue}stop" teskfail:/ stop-printer
add_queue "${queue}closed" "socket://127.0.0.1:$(closed_port)" abort-job

# print_case NAME QUEUE STEPS TEXT: a freshly started program prints its
# customer sheet on QUEUE, the server's default; STEPS are shell lines run
# while it prints, and the box that ends the print must read TEXT.
print_case() {
  case_name=$1
  [ -z "$2" ] || lpadmin -d "$2"
  rm -rf "$work/case"
  mkdir -p "$work/case/Tesk"
  XDG_DATA_HOME="$work/case" LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb "$tesk" >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
  window "Empty File"
  keys Return
  window "Customer Information Form"
  type_text "Acme Roofing"
  keys alt+u
  keys ctrl+p
  answer "Affleck Builders"
  eval "$3"
  fail_heading="print-server road failed in the case '$case_name'"
  box_says "File Printing." "$4"
  kill "$tesk_pid"; wait "$tesk_pid" 2>/dev/null; tesk_pid=""
}
not_printed="The document was not printed."
print_case "back end works" "$queue" "" "File sent to Printer"
print_case "back end fails at once" "${queue}fail" "" "$not_printed
The print system aborted the job.
The print system says: The line to the printer is cut"
print_case "back end fails after 3 s" "${queue}slow" "" "$not_printed
The print system aborted the job.
The print system says: The printer went away"
print_case "back end stops the printer" "${queue}stop" "" "$not_printed
The printer \"${queue}stop\" stopped at the job, which was taken off its queue.
The print system says: The line to the printer is cut"
[ -z "$(lpstat -o "${queue}stop")" ] || fail "a job waits on the stopped queue to print later"
cupsenable "${queue}stop"
print_case "closed socket" "${queue}closed" "" "The document was sent to the printer \"${queue}closed\", but it has not printed yet: after 10 seconds it still waits in the print system, and it may print later.
The printer \"${queue}closed\" is processing a job.
The print system says: *"
[ -n "$(lpstat -o "${queue}closed")" ] || fail "the job that may print later is gone from its queue"
cancel -a "${queue}closed"
print_case "cancelled while the printer is awaited" "${queue}closed" \
  'window "File Printing."; keys Escape' "$not_printed
Print job canceled."
sleep 1
[ -z "$(lpstat -o "${queue}closed")" ] || fail "a cancelled job waits in its queue"
# The server stops while the user's own default printer is set.
kill "$cupsd_pid"
for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
cupsd_pid=""
mkdir -p "$HOME/.cups"
echo "Default $queue" >"$HOME/.cups/lpoptions"
print_case "print server not running" "" "" "$not_printed
The print server is not running, though the printer \"$queue\" is set up.
The print system says: *"
[ ! -e "$work/case/Tesk/Printouts" ] || fail "a PDF was written in place of the print"
echo "print-server road passed"
