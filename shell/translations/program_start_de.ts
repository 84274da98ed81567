<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Dlg_Settings</name>
    <message>
        <source>Programmaufrufe durch Buttons erlauben</source>
        <translation>Programmaufrufe durch Buttons erlauben</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Progress</name>
    <message>
        <source>Bitte warten...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>bitte warten...</source>
        <translation>bitte warten...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Version</name>
    <message>
        <source>&lt;h3&gt;%1%2&lt;/h3&gt;&lt;h4&gt;Version: %3&lt;/h4&gt;&lt;br/&gt;Built on %4&lt;br/&gt;&lt;br/&gt;Email: &lt;a href=&apos;mailto:%5&apos;&gt;%5&lt;/a&gt;&lt;br/&gt;&lt;br/&gt;Copyright %6 &lt;a href=&apos;%7&apos;&gt;%8&lt;/a&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;%1%2&lt;/h3&gt;&lt;h4&gt;Version: %3&lt;/h4&gt;&lt;br/&gt;Built on %4&lt;br/&gt;&lt;br/&gt;Email: &lt;a href=&apos;mailto:%5&apos;&gt;%5&lt;/a&gt;&lt;br/&gt;&lt;br/&gt;Copyright %6 &lt;a href=&apos;%7&apos;&gt;%8&lt;/a&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Über %1 %2</source>
        <translation>Über %1 %2</translation>
    </message>
</context>
</TS>
