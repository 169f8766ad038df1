#!/usr/bin/env python3
"""Memory of the real program through a returning boy's whole visit: the splash, the home
room, the TV, two games entered from the TV and left again, and the room once more. The
program is driven through its script pipe (`--script -`, headless) and /proc is read between
commands, so the figures are the running process's own; the program's `memory` command says
what the runtime holds at each moment (textures by bytes, fonts, sound). No screenshot is
taken: encoding one costs about 5 MiB of its own for a moment.

Usage: memory_stages.py [build/fennora] [--detail] [--no-held] [--window]
  --detail   also lists, after the table, each moment's largest textures and mapped files
  --no-held  for a build without the `memory` command (an older one, to compare): /proc only
  --window   a window run instead (SDL's offscreen video and dummy audio drivers): every frame
             is drawn and effects are decoded by SDL_mixer. The offscreen driver brings EGL and
             Mesa (about 60 MiB of libraries, more heap); with SDL_RENDER_DRIVER=software the
             window draws with SDL's software renderer, else with whatever GL Mesa offers"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

args = [a for a in sys.argv[1:] if not a.startswith('--')]
detail = '--detail' in sys.argv
held_too = '--no-held' not in sys.argv
window = '--window' in sys.argv
exe = args[0] if args else 'build/fennora'
data = tempfile.mkdtemp(prefix='fennora-mem-')
env = dict(os.environ)
if window:
    env.update(SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy')
p = subprocess.Popen([exe] + (['--size', '1024x600'] if window else ['--headless']) +
                     ['--seed', '1', '--data-dir', data, '--script', '-'],
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                     text=True, bufsize=1, env=env)
MIB = 1024 * 1024


def send(*lines):
    for line in lines:
        p.stdin.write(line + '\n')
    p.stdin.flush()


def answer(command):
    """The lines a `... -` command writes before its closing '.'; every command before it is done."""
    send(command + ' -')
    out = []
    while True:
        line = p.stdout.readline()
        if not line:
            sys.exit(f'the program ended before answering "{command}" (a step of the visit failed)')
        if line.strip() == '.':
            return ''.join(out)
        out.append(line)


def kib_fields(path):
    fields = {}
    with open(path) as f:
        for line in f:
            key, _, value = line.partition(':')
            parts = value.split()
            if len(parts) == 2 and parts[1] == 'kB':
                fields[key] = int(parts[0]) * 1024
    return fields


def mapped_files():
    """Resident bytes of each file mapped into the process (program, libraries, fonts)."""
    files, current = {}, None
    with open(f'/proc/{p.pid}/smaps') as f:
        for line in f:
            head = line.split()
            if len(head) >= 5 and '-' in head[0] and not head[0].endswith(':'):
                current = head[5] if len(head) >= 6 and head[5].startswith('/') else None
            elif current and head and head[0] == 'Rss:':
                files[current] = files.get(current, 0) + int(head[1]) * 1024
    return files


rows = []


def measure(label):
    held = json.loads(answer('memory')) if held_too else None
    if held is None:
        answer('store')  # waits for the commands before it all the same
    status = kib_fields(f'/proc/{p.pid}/status')
    files = mapped_files()
    rows.append((label, status, held, files))


def mib(n):
    return f'{n / MIB:.1f}'


send('set noOfusers_4 1', 'set userName_1_4 "Leo"', 'set userLive_1_4 true',
     'set u1_selected_char 1', 'set u1_char_select 1', 'set u1_cur_boy_top 4',
     'set u1_helpOpened true', 'set u1_pretesttty_4 true', 'set u1_medal_4_5 1')
send('wait 9')
measure('after the splash')
send('press "B-C_Login Art/Login_user_holder.png"', 'frames 1',
     'press "B-C_Login Art/Login_load.png"', 'frames 2', 'wait 1')
measure('home room')
send('tap 625 347', 'frames 2', 'wait 2')
measure('left the room for the TV')
# Ririzuro Zozaz (the wheels) and back through its pause overlay and the game menu's EXIT.
send('tap 509 386', 'frames 3', 'press OK', 'frames 3', 'press PLAY', 'frames 2', 'press PLAY',
     'frames 3', 'wait 2')
measure('in a game (Ririzuro Zozaz)')
send('press "Unlocking_Doors/UD_btn_pause_IDLE.png"', 'frames 2', 'press EXIT', 'frames 3',
     'press EXIT', 'frames 2', 'press YES', 'frames 3', 'wait 2')
measure('back at the TV')
# The hungry monster, the same way.
send('tap 509 312', 'frames 3', 'press OK', 'frames 3', 'press PLAY', 'frames 2', 'press PLAY',
     'frames 3', 'wait 2')
measure('in a second game (the hungry monster)')
send('press "Feed_The_Monster_Graphics/FTM_Art_Assets/pause_normal.png"', 'frames 2',
     'press EXIT', 'frames 3', 'press EXIT', 'frames 2', 'press YES', 'frames 3',
     'press "Room_Assets/Tv_Assets/New/btn_back_up.png"', 'frames 2', 'wait 2')
measure('back in the room')
p.stdin.close()
p.wait()
shutil.rmtree(data, ignore_errors=True)

print('| moment | resident MiB | heap (anonymous) | mapped files | textures MiB (count) | fonts open | effects MiB (count) | peak so far MiB |')
print('|---|---:|---:|---:|---:|---:|---:|---:|')
for label, status, held, files in rows:
    t = held['textures'] if held else {'bytes': float('nan'), 'count': '?'}
    fonts = held['fonts']['open'] if held else '?'
    sound = f"{mib(held['sound']['effect bytes'])} ({held['sound']['effects']})" if held else '?'
    print(f"| {label} | {mib(status['VmRSS'])} | {mib(status['RssAnon'])} | "
          f"{mib(status['RssFile'])} | {mib(t['bytes'])} ({t['count']}) | "
          f"{fonts} | {sound} | {mib(status['VmHWM'])} |")
print(f"\npeak of the whole run: {mib(rows[-1][1]['VmHWM'])} MiB resident")
if detail and held_too:
    for label, status, held, files in rows:
        print(f'\n{label}: largest textures (picture pixels kept, path)')
        for t in held['textures']['largest']:
            print(f"  {mib(t['bytes']):>5} MiB  {t['width']}x{t['height']} kept {t['kept'][2]}x{t['kept'][3]}  {t['path']}")
        print(f'{label}: largest mapped files (resident)')
        for name, size in sorted(files.items(), key=lambda kv: -kv[1])[:8]:
            print(f'  {mib(size):>5} MiB  {name}')
        print(f"{label}: fonts {held['fonts']}, sound {held['sound']}")
