<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon %2.</source>
        <translation>Nicht eingefügt: Eine Seite fasst höchstens %1 Logiken, diese hat schon %2.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ enthält %2 Logiken, gezeigt werden höchstens %3. Die übrigen %4 bleiben unverändert im Projekt.</source>
        <translation>Die Seite „%1“ enthält %2 Logiken, gezeigt werden höchstens %3. Die übrigen %4 bleiben unverändert im Projekt.</translation>
    </message>
</context>
</TS>
