#!/usr/bin/env bash
# Installs what is missing, builds, and starts Varnek with a local content server of its own.
#
#   --build-only     stop before starting
#   --library DIR    serve this library beside the samples; may be repeated
#
# Other flags are passed on to varnek.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")
bin=$root/build/release/bin
data=${XDG_DATA_HOME:-$HOME/.local/share}/varnek
task=start
server_flags=()
flags=()

while (($#)); do
    case $1 in
        --build-only) task=build ;;
        -h | --help) task=help ;;
        --library=* | --data-dir=*) set -- "${1%%=*}" "${1#*=}" "${@:2}"; continue ;;
        --library) server_flags+=("$1" "${2:?$1 needs a folder}"); shift ;;
        --data-dir) data=${2:?$1 needs a folder}; flags+=("$1" "$2"); shift ;;
        *) flags+=("$1") ;;
    esac
    shift
done

if [[ $task == help ]]; then
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
    [[ ! -x $bin/varnek ]] || "$bin/varnek" --help
    exit
fi

"$root/scripts/build" release
[[ $task == start ]] || exit 0

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]; then
    echo "There is no display to open a window on. $bin/varnek-drive runs Varnek without one." >&2
    exit 1
fi

scratch=$(mktemp -d)
programs=()
finish() {
    ((${#programs[@]} == 0)) || kill "${programs[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT
# A script's programs in the background ignore Ctrl-C, and the script would wait on for them: a signal ends the script
# at once, and its end both programs.
trap 'exit 130' INT
trap 'exit 143' TERM

(umask 077 && mkdir -p "$data")
"$bin/varnek-server" --port 0 --data-dir "$data/server" --write-settings "$scratch/settings.yaml" "${server_flags[@]}" &
programs+=($!)
until [[ -f $scratch/settings.yaml ]]; do
    kill -0 "${programs[0]}" 2>/dev/null || exit 1 # The server has said why.
    sleep 0.02
done
echo "Sign in as pupil, teacher or newcomer. The password is the same as the name."

# In the background, so that a signal ends this script, and with it both programs, at once. The two run together: when
# either ends, so does the other, as when a Ctrl-C that the script cannot take ends the server.
"$bin/varnek" --settings "$scratch/settings.yaml" "${flags[@]}" &
programs+=($!)
wait -n "${programs[@]}"
