# Clipboard helpers for the scripts of this folder, sourced after lib.sh. SELECTION is "primary"
# (what a middle click pastes) or "clipboard" (what Ctrl+V pastes).

# Leaves SELECTION without an owner: another client takes it and goes away.
drop_selection() {
  xclip -quiet -selection "$1" -i </dev/null >/dev/null 2>&1 &
  local owner=$!
  sleep 0.2
  kill "$owner" 2>/dev/null || true
  wait "$owner" 2>/dev/null || true
  sleep 0.2
}

# Makes another process the owner of SELECTION, offering FILE's bytes as TARGET (a MIME type or
# UTF8_STRING). The owner serves in the background until someone else takes the selection.
offer_selection() {
  xclip -selection "$1" -t "$2" -i "$3" >/dev/null 2>&1
  # The program learns of the new owner by an event of its own; a paste before it would ask the
  # old owner's types.
  sleep 0.2
}
