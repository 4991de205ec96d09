<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Brasier</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <source>false</source>
        <comment>Use Japanese Encoding</comment>
        <translation>true</translation>
    </message>
</context>
</TS>
