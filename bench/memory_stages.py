#!/usr/bin/env python3
"""Resident memory of the real program at three moments of a returning boy's visit: after the
splash, a second into the home room, and two seconds after leaving it for the TV. The program
is driven through its script pipe (`--script -`, headless) and /proc is read between
commands, so the figures are the running process's own. No screenshot is taken: encoding one
costs about 5 MiB of its own for a moment. Usage: memory_stages.py [build/fennora]"""
import os
import shutil
import subprocess
import sys
import tempfile

exe = sys.argv[1] if len(sys.argv) > 1 else 'build/fennora'
data = tempfile.mkdtemp(prefix='fennora-mem-')
p = subprocess.Popen([exe, '--headless', '--seed', '1', '--data-dir', data, '--script', '-'],
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                     text=True, bufsize=1)


def send(line):
    p.stdin.write(line + '\n')
    p.stdin.flush()


def measure(label):
    send('store -')  # answered with a line holding ".": every command before it is done
    while True:
        line = p.stdout.readline()
        if not line or line.strip() == '.':
            break
    fields = {}
    with open(f'/proc/{p.pid}/status') as status:
        for line in status:
            key, _, value = line.partition(':')
            fields[key] = int(value.split()[0]) / 1024 if value.strip().endswith('kB') else 0
    print(f"| {label} | {fields['VmRSS']:.1f} | {fields['RssAnon']:.1f} | {fields['VmHWM']:.1f} |")


for line in ['set noOfusers_4 1', 'set userName_1_4 "Leo"', 'set userLive_1_4 true',
             'set u1_selected_char 1', 'set u1_char_select 1', 'set u1_cur_boy_top 4',
             'set u1_helpOpened true']:
    send(line)
print('| moment | resident MiB | of which heap (anonymous) MiB | peak so far MiB |')
print('|---|---:|---:|---:|')
send('wait 9')
measure('after the splash')
for line in ['press "B-C_Login Art/Login_user_holder.png"', 'frames 1',
             'press "B-C_Login Art/Login_load.png"', 'frames 2', 'wait 1']:
    send(line)
measure('home room')
for line in ['tap 625 347', 'frames 2', 'wait 2']:
    send(line)
measure('left the room for the TV')
p.stdin.close()
p.wait()
shutil.rmtree(data, ignore_errors=True)
