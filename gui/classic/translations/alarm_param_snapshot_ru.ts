<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_Alarmanzeige</name>
    <message>
        <source>Alarm Anzahl</source>
        <translation>Количество тревог</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Статус тревоги</translation>
    </message>
    <message>
        <source>Alarm anstehend</source>
        <translation>Тревога активна</translation>
    </message>
    <message>
        <source>Alarm war anstehend</source>
        <translation>Тревога была активна</translation>
    </message>
    <message>
        <source>Alarme</source>
        <translation>Тревоги</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzahl anzeigen</source>
        <translation>Показывать количество</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation>Нет тревоги</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Логические блоки типа «Индикатор тревоги» отсутствуют. Сначала создайте логические блоки типа «Индикатор тревоги», чтобы связать их с элементами управления.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Reset Alarm</source>
        <translation>Сброс тревоги</translation>
    </message>
    <message>
        <source>Reset Zähler</source>
        <translation>Сброс счётчика</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Seite wechseln</source>
        <translation>Сменить страницу</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Alarmanzeige_Popup_Opt</name>
    <message>
        <source>Alarm Rücksetzen</source>
        <translation>Сбросить тревогу</translation>
    </message>
    <message>
        <source>Alarm Zähler Rücksetzen</source>
        <translation>Сбросить счётчик тревог</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Snapshot</name>
    <message>
        <source>Anzahl</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Aurichtung</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>Bild Strecken</source>
        <translation>Растянуть изображение</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Логические блоки типа «Снимок IP-камеры» отсутствуют. Сначала создайте логические блоки типа «Снимок IP-камеры», чтобы связать их с элементами управления.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_IP_Cam_Snapshot_Popup</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Emfange</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет связи с контроллером</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Logic_Param</name>
    <message>
        <source>Breite Text</source>
        <translation>Ширина текста</translation>
    </message>
    <message>
        <source>Buttons anzeigen</source>
        <translation>Показывать кнопки</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Hintergrund innen</source>
        <translation>Внутренний фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Num Param</source>
        <translation>Номер параметра</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Schrift außen</source>
        <translation>Внешний текст</translation>
    </message>
    <message>
        <source>Schrift innen</source>
        <translation>Внутренний текст</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Text anzeigen</source>
        <translation>Показывать текст</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
</context>
</TS>
