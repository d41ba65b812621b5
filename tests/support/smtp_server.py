"""An SMTP server on loopback for the tests.

Prints its port, appends each message that it accepts to received.jsonl in the working folder, as a mail program
would read it, and ends when its standard input is closed. Refuses every recipient whose name is "nobody". With
--silent-after-data it never answers a message's end, as a server that hangs then does, and prints "silent" once
it has kept silent so.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import sys

from aiosmtpd.smtp import SMTP, AuthResult

from certificate import make_certificate


class Recorder:
    def __init__(self, silent_after_data):
        self.silent_after_data = silent_after_data

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        if any(part.defects for part in message.walk()):
            return "554 Malformed message"
        record = {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "headers": message.keys(),
            "from": str(message["From"]),
            "subject": str(message["Subject"]),
            "html": message.get_body(("html",)).get_content(),
            "attachments": [
                {"name": part.get_filename(), "content": base64.b64encode(part.get_payload(decode=True)).decode()}
                for part in message.iter_attachments()
            ],
            "encrypted": server.transport.get_extra_info("ssl_object") is not None,
        }
        with open("received.jsonl", "a", encoding="ascii") as file:
            print(json.dumps(record), file=file)
        if self.silent_after_data:
            print("silent", flush=True)
            await asyncio.Event().wait()
        return "250 OK"


async def serve(options):
    context = make_certificate() if options.tls else None

    def authenticate(server, session, envelope, mechanism, given):
        known = [given.login.decode(), given.password.decode()] == options.account
        return AuthResult(success=known, handled=False)

    def session():
        return SMTP(
            Recorder(options.silent_after_data),
            hostname="localhost",
            tls_context=context if options.tls == "starttls" else None,
            authenticator=authenticate,
            auth_required=options.account is not None,
            auth_require_tls=False,
        )

    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0, ssl=context if options.tls == "implicit" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--tls", choices=["starttls", "implicit"])
parser.add_argument("--account", nargs=2, metavar=("USER", "PASSWORD"))
parser.add_argument("--silent-after-data", action="store_true")
asyncio.run(serve(parser.parse_args()))
