# Sourced by the install tests, after their fail().
# start_program PROGRAM WHAT: starts PROGRAM in the background (its process id
# in pid) and waits until its main window is up, which the socket it then
# listens on for a second start in XDG_RUNTIME_DIR shows; fails, naming the
# program as WHAT, if it ends first. The two minutes only bound a hang.
start_program() {
    rm -f "$XDG_RUNTIME_DIR"/orbitscan-*
    "$1" &
    pid=$!
    local looks=0
    until compgen -G "$XDG_RUNTIME_DIR/orbitscan-*" >/dev/null; do
        kill -0 "$pid" 2>/dev/null || fail "$2 ended at start"
        ((looks++ < 1200)) || fail "$2 showed no window in two minutes"
        sleep 0.1
    done
}
