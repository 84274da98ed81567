<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon %2.</source>
        <translation>Not pasted: a page holds at most %1 logic blocks, this one has %2 already.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ enthält %2 Logiken, gezeigt werden höchstens %3. Die übrigen %4 bleiben unverändert im Projekt.</source>
        <translation>The page “%1” holds %2 logic blocks; at most %3 are shown. The other %4 stay unchanged in the project.</translation>
    </message>
</context>
</TS>
