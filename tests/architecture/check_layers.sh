#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under src/ includes a folder its subsystem may not depend on.
# Dependencies point one way: common and carddata at the bottom, the shell on top.
set -euo pipefail
src="${1:?usage: check_layers.sh <src folder>}"

declare -A allowed=(
  [common]="common"
  [carddata]="common carddata"
  [settings]="common settings"
  [testsetup]="common carddata settings testsetup"
  [memorize]="common carddata settings memorize"
  [keywordtest]="common carddata settings testsetup keywordtest"
  [descriptiontest]="common carddata settings testsetup descriptiontest"
  [goals]="common goals"
  [progress]="common carddata settings testsetup progress"
  [library]="common carddata settings testsetup progress library"
)

status=0
for folder in "$src"/*/; do
  subsystem=$(basename "$folder")
  [ "$subsystem" = shell ] && continue
  if [ -z "${allowed[$subsystem]+set}" ]; then
    echo "src/$subsystem has no place in the layers; add it to $0"
    status=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$line")
    if [[ " ${allowed[$subsystem]} " != *" $target "* ]]; then
      echo "${file#"$src"/} includes $target/, which $subsystem may not depend on"
      status=1
    fi
  done < <(grep -HE '^#include "[a-z]+/' "$folder"* || true)
done
exit $status
