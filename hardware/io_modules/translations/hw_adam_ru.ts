<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Adam</name>
    <message>
        <source>DCON</source>
        <translation>DCON</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Bus Fehlercounter aktualisieren</source>
        <translation>Обновить счётчики ошибок шины</translation>
    </message>
    <message>
        <source>Bus Fehlercounter zurücksetzen</source>
        <translation>Сбросить счётчики ошибок шины</translation>
    </message>
    <message>
        <source>Alle Variablen neu genrieren</source>
        <translation>Создать все переменные заново</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Fehlercounter</source>
        <translation>Счётчик ошибок</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>tarnovalis CPU Onboard</source>
        <translation>tarnovalis CPU встроенный</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 1</source>
        <translation>tarnovalis CPU USB-адаптер 1</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 2</source>
        <translation>tarnovalis CPU USB-адаптер 2</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 3</source>
        <translation>tarnovalis CPU USB-адаптер 3</translation>
    </message>
    <message>
        <source>tarnovalis CPU USB-Stick 4</source>
        <translation>tarnovalis CPU USB-адаптер 4</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Bezeichnung Schnittstelle</source>
        <translation>Имя интерфейса</translation>
    </message>
    <message>
        <source>Baudrate (Standard: 19200)</source>
        <translation>Скорость (по умолчанию: 19200)</translation>
    </message>
    <message>
        <source>Timeout (Standard: 250)</source>
        <translation>Тайм-аут (по умолчанию: 250)</translation>
    </message>
    <message>
        <source>Checksumme (Standard EIN)</source>
        <translation>Контрольная сумма (по умолчанию ВКЛ)</translation>
    </message>
    <message>
        <source>Bus Wartezeit (Standard: 0):</source>
        <translation>Пауза шины (по умолчанию: 0):</translation>
    </message>
    <message>
        <source>A-4050: Digitalmodul, 7 Ein-, 8 Ausgänge</source>
        <translation>A-4050: цифровой модуль, 7 входов, 8 выходов</translation>
    </message>
    <message>
        <source>I-7053: Digitalmodul, 16 Eingänge</source>
        <translation>I-7053: цифровой модуль, 16 входов</translation>
    </message>
    <message>
        <source>I-7055: Digitalmodul, 8 Ein-, 8 Ausgänge</source>
        <translation>I-7055: цифровой модуль, 8 входов, 8 выходов</translation>
    </message>
    <message>
        <source>I-7065: Digitalmodul, 4 isol. Eingänge, 5 Relais 5A</source>
        <translation>I-7065: цифровой модуль, 4 изолир. входа, 5 реле 5A</translation>
    </message>
    <message>
        <source>I-7067: Digitalmodul, 7 Relais 0.5A</source>
        <translation>I-7067: цифровой модуль, 7 реле 0.5A</translation>
    </message>
    <message>
        <source>I-87046W: Digitalmodul, 16 Eingänge</source>
        <translation>I-87046W: цифровой модуль, 16 входов</translation>
    </message>
    <message>
        <source>I-87052W: Digitalmodul, 8 Eingänge</source>
        <translation>I-87052W: цифровой модуль, 8 входов</translation>
    </message>
    <message>
        <source>I-87037W: Digitalmodul, 16 Ausgänge</source>
        <translation>I-87037W: цифровой модуль, 16 выходов</translation>
    </message>
    <message>
        <source>TM_P8: Digitalmodul, 8 Eingänge</source>
        <translation>TM_P8: цифровой модуль, 8 входов</translation>
    </message>
    <message>
        <source>TM_C8: Digitalmodul, 8 Ausgänge</source>
        <translation>TM_C8: цифровой модуль, 8 выходов</translation>
    </message>
    <message>
        <source>TM_P3R3: Digitalmodul, 3 Ein-, 3 Ausgänge, Relais</source>
        <translation>TM_P3R3: цифровой модуль, 3 входа, 3 релейных выхода</translation>
    </message>
    <message>
        <source>TM_P4C4: Digitalmodul, 4 Ein-, 4 Ausgänge</source>
        <translation>TM_P4C4: цифровой модуль, 4 входа, 4 выхода</translation>
    </message>
    <message>
        <source>TM_R5: Digitalmodul, 5 Ausgänge, Ralais</source>
        <translation>TM_R5: цифровой модуль, 5 релейных выходов</translation>
    </message>
    <message>
        <source>TM-AD8C: Analogmodul, 8 Eingänge, 4-20mA</source>
        <translation>TM-AD8C: аналоговый модуль, 8 входов, 4-20mA</translation>
    </message>
    <message>
        <source>TM-AD8: Analogmodul, 8 Eingänge, 0-10V</source>
        <translation>TM-AD8: аналоговый модуль, 8 входов, 0-10V</translation>
    </message>
    <message>
        <source>TM-DAP1R1: Analogmodul, 1 Ausgang, 0-10V</source>
        <translation>TM-DAP1R1: аналоговый модуль, 1 выход, 0-10V</translation>
    </message>
    <message>
        <source>ZT_DX3: Analogmodul, 8xAnalog/2xDig Eing./8xDig.Ausg.</source>
        <translation>ZT_DX3: аналоговый модуль, 8 аналог./2 цифр. вх./8 цифр. вых.</translation>
    </message>
    <message>
        <source>ZT_DX2: Digitalmodul, 22 Ein- Ausgänge, 24V</source>
        <translation>ZT_DX2: цифровой модуль, 22 входа/выхода, 24V</translation>
    </message>
    <message>
        <source>ZT_DX1: Digitalmodul, 20 Ausgänge Relais 2A</source>
        <translation>ZT_DX1: цифровой модуль, 20 релейных выходов 2A</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>ID Programmieren</source>
        <translation>Программировать ID</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Эта функция удалит переменные имеющихся модулей. Продолжить?</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Prg</name>
    <message>
        <source>IO Modul programmieren</source>
        <translation>Программирование модуля ввода-вывода</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Baudrate neu</source>
        <translation>Новая скорость</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Analog Typ</source>
        <translation>Аналоговый тип</translation>
    </message>
    <message>
        <source>Daten als Prozent (0-100%)</source>
        <translation>Данные в процентах (0-100%)</translation>
    </message>
    <message>
        <source>Anstiegsrate</source>
        <translation>Скорость нарастания</translation>
    </message>
    <message>
        <source>Programmieren</source>
        <translation>Программировать</translation>
    </message>
    <message>
        <source>ID neu</source>
        <translation>Новый ID</translation>
    </message>
    <message>
        <source>Checksum (Standard EIN)</source>
        <translation>Контрольная сумма (по умолчанию ВКЛ)</translation>
    </message>
    <message>
        <source>Befehl manuell senden</source>
        <translation>Отправить команду вручную</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Befehl senden</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Programmiere</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Sofort</source>
        <translation>Сразу</translation>
    </message>
    <message>
        <source>230.400 Baud kann nicht programmiert werden.</source>
        <translation>Скорость 230 400 бод нельзя запрограммировать.</translation>
    </message>
    <message>
        <source>Befehl zu lang (höchstens 253 Zeichen).</source>
        <translation>Команда слишком длинная (не более 253 символов).</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_Adam_Fw_Update</name>
    <message>
        <source>Firnware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>ZFW Dateien (*.zfw)</source>
        <translation>Файлы ZFW (*.zfw)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Datei aus</source>
        <translation>Сначала выберите файл</translation>
    </message>
    <message>
        <source>Modul-ID %1 kann nicht aktualisiert werden (höchstens %2).</source>
        <translation>Модуль с ID %1 обновить нельзя (не более %2).</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Ошибка при открытии файла.</translation>
    </message>
    <message>
        <source>Datei zu groß für die Übertragung.</source>
        <translation>Файл слишком велик для передачи.</translation>
    </message>
    <message>
        <source>Update wirklich durchführen?</source>
        <translation>Действительно выполнить обновление?</translation>
    </message>
    <message>
        <source>%1 von %2 Bytes</source>
        <translation>%1 из %2 байт</translation>
    </message>
    <message>
        <source>Update erfolgreich durchgeführt.</source>
        <translation>Обновление успешно выполнено.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Update des IO Moduls.</source>
        <translation>Неизвестная ошибка при обновлении модуля ввода-вывода.</translation>
    </message>
</context>
</TS>
